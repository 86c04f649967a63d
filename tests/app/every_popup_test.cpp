#include "app/hosted_game.h"
#include "foundation/db_records.h"
#include "play/sample_players.h"
#include "ui/common/ui_active_mgr.h"
#include "ui/common/ui_one_popup.h"
#include "ui/common/ui_popup.h"
#include "ui/common/ui_system_ad_comment_popup.h"
#include "ui/growth/ui_gacha_list_popup.h"
#include "ui/growth/ui_item_info_popup.h"
#include "ui/growth/ui_new_soldier_popup.h"
#include "ui/growth/ui_soldier_rank_popup.h"
#include "ui/growth/ui_soldier_status.h"
#include "ui/main/ui_cheat.h"
#include "ui/online/ui_change_flag_panel.h"
#include "ui/online/ui_cloud_data_popup.h"
#include "ui/online/ui_cs_reward_popup.h"
#include "ui/online/ui_rank_create_popup.h"
#include "ui/rewards/ui_box_info_popup.h"
#include "ui/rewards/ui_gdpr_popup.h"
#include "ui/rewards/ui_paid_reward_popup.h"
#include "ui/rewards/ui_review.h"
#include "ui/rewards/ui_type_dungeon_reward_panel.h"
#include "ui/rewards/ui_update_popup.h"

#include <functional>

namespace ruvenhall {
namespace {

class EveryPopup : public HostedGame {
protected:
    struct Case {
        std::string panel;
        std::function<void()> open;
        /// Empty for a popup that none of its buttons closes.
        std::string button = "Esc Sprite";
        /// The popups that lie under it once it is open.
        std::size_t under = 0;
        /// Whether it goes on the panel stack. The presentations and the dungeon's result stay off it.
        bool stacked = true;
        /// The dungeon's result and the doubled carat wait for their button, whatever the back key does.
        bool backCloses = true;
    };

    std::function<void()> By(const std::string& script) {
        return [this, script] { Play(script); };
    }

    /// Claims the first goal that is ready, which brings the reward stage up with its carat.
    static void ClaimAchievement() {
        const auto ready = std::ranges::find_if(Player().Achievement, [](const auto& goal) {
            return goal->DB->SubType == AchievementSubType::Normal && goal->Success && !goal->Reward;
        });
        ASSERT_NE(ready, Player().Achievement.end());
        Player().RewardAchievement(*ready, AchievementSubType::Normal);
    }

    /// The doubled carat comes without an ad to a player who has removed them.
    void DoubleTheCarat() {
        (*std::ranges::find_if(Player().Achievement, [](const auto& goal) {
            return goal->DB->SubType == AchievementSubType::Normal && !goal->Reward;
        }))->Success = true;
        ClaimAchievement();
        Player().m_AdFree = true;
        Play("wait 1\ntap 'Box Reward Panel/Ad Sprite'");
        Player().m_AdFree = false;
    }

    /// The server must know the player before it sends a list.
    void OpenRankList() {
        Play("tap Ranking_Sprite");
        if (Player().RankingNickname.empty())
            Play("wait 0.5\ntap NickNameBG_Input\ntype Ash\ntap Create_Sprite");
        Play("until RankList_PopupPanel 15");
    }

    std::vector<Case> Cases() {
        return {
            {"Achievement Group", By("tap 'Achievement Sprite'")},
            {"Daily Achievement Group", By("tap 'Daily Achievement Sprite'")},
            {"Attribute Panel", By("tap 'Attribute Sprite'")},
            {"Collection Panel", By("tap 'Collection Soldier Sprite'")},
            {"Collection Panel", By("tap 'Collection Equip Sprite'")},
            {"Box Panel", By("tap 'Top UI Group/Box Sprite'")},
            {"Player Info Panel", By("tap 'Player Icon Sprite'")},
            {"Revival Panel", By("tap 'Revival Sprite'")},
            {"Option Panel", By("tap 'Option Sprite'")},
            {"Language Panel", By("tap 'Option Sprite'\nwait 0.5\ntap 'Language Sprite'"), "OK_Sprite", 1},
            {"Soldier Buy Popup Panel", By("tap 'Soldier Sprite'\ntap 'Soldier Buy Sprite'")},
            {"RankList_PopupPanel", [this] { OpenRankList(); }},
            {"Idle Panel", By("away 600"), "Yes Sprite"},
            {"Popup Panel", By("key back"), "No Sprite"},
            {"One Panel", [] { Ui().OnePopup->SetActive(true, "text"); }, "Yes Sprite"},
            {"Soldier Status Group Panel",
             [] { Ui().SoldierStatus->SetActive(true, false, Player().Soldier[0]); }},
            {"Soldier Rank Popup Panel", [] { Ui().SoldierRank->SetActive(true, Player().Soldier[0]); }},
            {"Item Info Popup Panel", [] { Ui().ItemInfoPopup->SetActive(true, Player().Item.back()); }},
            {"Box Info Popup Panel", [] { Ui().BoxInfoPopup->SetActive(true, Player().Box.back()); }},
            {"GachaList_PopupPanel", [] { Ui().GachaListPopup->SetActive(true); }},
            {"PaidReward Panel", [] { Ui().PaidRewardPopup->SetActive(true, 13, 422, 5000); }, "Yes Sprite"},
            {"CSRewardPanel", [] { Ui().OnePopup_CSReward->SetActive(true, "text", true); }, "Yes Sprite"},
            {"CloudPanel", [] { Ui().OnePopup_CloudData->SetActive(true, "text", true); }, "No Sprite"},
            {"RankCreate_PopupPanel", [] { Ui().RankCreate->SetActive(true); }},
            {"ChangeFlag Panel", [] { Ui().ChangeFlag->SetActive(true); }, "OK_Sprite"},
            {"Review Panel", [] { Ui().Review->SetActive(true); }},
            {"GDPR Panel", [] { Ui().GDPR->SetActive(true); }},
            {"UpdatePanel", [] { Ui().UpdatePopup->SetActive(true, "text"); }, ""},
            {"Cheat Panel", [] { Ui().Cheat->SetActive(true); }, ""},
            {"Box Reward Panel", [] { ClaimAchievement(); }, "End Sprite", 0, false},
            {"Box Reward Double Panel", [this] { DoubleTheCarat(); }, "End Sprite", 0, false, false},
            {"New Soldier Panel",
             [] { Ui().NewSoldierPopup->SetActive(true, true, false, Player().Soldier[0]); }, "Yes Sprite", 0,
             false},
            {"System AD Comment Popup Panel", [] { Ui().SystemADCommentPopup->SetActive(1, true); },
             "Esc Sprite", 0, false},
            {"Type Dungeon Reward Panel",
             [] { Ui().TypeDungeonReward->SetActive(true, false, Player().Dungeon.front()); }, "Yes Sprite",
             0, false, false},
        };
    }
};

TEST_F(EveryPopup, ClosesByItsButtonAndByTheBackKey) {
    SaveSample(SamplePlayers::Late);
    Start();
    Player().RankingNickname.clear();
    const auto& stack = UIActiveMgr::Instance().UIActiveStack;
    for (const Case& popup : Cases()) {
        for (const bool byButton : {true, false}) {
            if (byButton && popup.button.empty())
                continue;
            SCOPED_TRACE(popup.panel + (byButton ? " by its button" : " by the back key"));
            popup.open();
            Play("wait 1");
            ASSERT_TRUE(Shown(popup.panel));
            ASSERT_EQ(stack.size(), popup.under + (popup.stacked ? 1 : 0));

            const std::string tapButton = "tap '" + popup.panel + "/" + popup.button + "'";
            if (!byButton && !popup.backCloses) {
                // The back key finds nothing to close under it and asks whether to quit.
                Play("key back\nwait 1");
                ASSERT_TRUE(Shown(popup.panel));
                if (Shown("Popup Panel"))
                    Play("tap 'Popup Panel/No Sprite'");
                Play(tapButton);
            } else {
                Play(byButton ? tapButton : "key back");
            }
            Play("wait 3");
            ASSERT_FALSE(Shown(popup.panel));
            ASSERT_FALSE(Shown("Box Reward Panel"));
            for (std::size_t i = 0; i < popup.under; ++i)
                Play("key back");
            ExpectMainScreenUsable();
        }
    }
}

} // namespace
} // namespace ruvenhall
