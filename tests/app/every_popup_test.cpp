#include "app/hosted_game.h"
#include "battle/ports/battle_screen_port.h"
#include "constants/constant.h"
#include "foundation/db_records.h"
#include "play/sample_players.h"
#include "ui/common/ui_active_mgr.h"
#include "ui/common/ui_goods_empty_popup.h"
#include "ui/common/ui_one_popup.h"
#include "ui/common/ui_popup.h"
#include "ui/common/ui_system_ad_comment_popup.h"
#include "ui/common/ui_system_comment_popup.h"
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
#include "ui/rewards/ui_box.h"
#include "ui/rewards/ui_box_info_popup.h"
#include "ui/rewards/ui_gdpr_popup.h"
#include "ui/rewards/ui_paid_reward_popup.h"
#include "ui/rewards/ui_review.h"
#include "ui/rewards/ui_type_dungeon_reward_panel.h"
#include "ui/rewards/ui_update_popup.h"

#include "engine/collider.h"
#include "engine/resources.h"
#include "engine/survey.h"
#include "engine/template.h"
#include "foundation/db_mgr.h"
#include "foundation/enum_names.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/text_table.h"

#include <fmt/core.h>

#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <regex>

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

    /// Opens the consent withdrawal at its second page, which asks once more.
    void WithdrawConsent() {
        Ui().GDPR->SetActive(true);
        Play("wait 0.5\ntap 'GDPR Panel/first_Button_cancel'");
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
            {"GDPR Panel", [this] { WithdrawConsent(); }},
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

/// A text may shrink to fit its box, but not below this size in layout units, which is hard to read on a
/// phone; one that its scene sets smaller may not shrink at all.
constexpr float ReadableFont = 13;

/// A device locale that chooses each language.
const std::map<Language, const char*> Locales{
    {Language::KR, "ko_KR"},   {Language::US, "en_US"},   {Language::JA, "ja_JP"}, {Language::FR, "fr_FR"},
    {Language::RU, "ru_RU"},   {Language::PT, "pt_BR"},   {Language::DE, "de_DE"}, {Language::ES, "es_ES"},
    {Language::TH, "th_TH"},   {Language::IT, "it_IT"},   {Language::ID, "in_ID"}, {Language::VI, "vi_VN"},
    {Language::ZH_T, "zh_CN"}, {Language::ZH_S, "zh_TW"}, {Language::MS, "ms_MY"}, {Language::TR, "tr_TR"},
    {Language::HI, "hi_IN"},   {Language::NL, "nl_NL"},   {Language::FI, "fi_FI"}, {Language::NO, "no_NO"},
    {Language::SV, "sv_SE"},   {Language::DA, "da_DK"},   {Language::PL, "pl_PL"}, {Language::CS, "cs_CZ"},
    {Language::UK, "uk_UA"}};

/// Enough drags of 400 to reach the end of the longest list.
constexpr int Pages = 12;

class EveryScreen : public EveryPopup, public testing::WithParamInterface<Language> {
protected:
    EveryScreen() { locale = DeviceLocale::Parse(Locales.at(GetParam())); }

    /// A text on screen: the part of the screen that its letters take, and how large they came out.
    struct ShownText {
        std::size_t entry;
        const Label* label;
        std::string plain;
        Rect box;
        float font;
    };

    /// Whether `later` is drawn over `earlier` by the same camera on the same sheet, where one can hide the
    /// other. What a popup lays over the screen beneath is drawn on a sheet of its own.
    static bool OnOneSheet(const Survey::Entry& earlier, const Survey::Entry& later) {
        return earlier.camera == later.camera && std::get<0>(earlier.order) == std::get<0>(later.order) &&
               std::get<1>(earlier.order) == std::get<1>(later.order);
    }

    static bool IsUnder(const Object& object, const Object& above) {
        for (const Object* at = &object; at; at = at->Parent())
            if (at == &above)
                return true;
        return false;
    }

    static float Area(const Rect& box) { return box.Empty() ? 0 : box.Size().x * box.Size().y; }

    /// Whether a reader would take the two texts for one word: a letter or digit ends the first and begins
    /// the second. "Lv." before a number is meant to read as one.
    static bool Joins(const std::string& left, const std::string& right) {
        const auto wordy = [](unsigned char c) { return c >= 0x80 || std::isalnum(c); };
        return !left.empty() && !right.empty() && wordy(left.back()) && wordy(right.front());
    }

    /// Notes the labels on screen that show a raw id or placeholder, leave their box, shrink too far, run
    /// into another text, or lie partly under something drawn over them. A text wholly under a button that
    /// has popped up over it is hidden, not covered, and is not looked at.
    void Look(std::string_view where) {
        // The content check makes sure that every id that the game names has a text, so an id on screen is
        // either one that should have been looked up or one that the game made up.
        static const std::regex message(R"(100000\d{4})");
        static const std::regex digits(R"(\d+)");
        const Survey survey;
        const auto& entries = survey.Entries();
        std::vector<ShownText> texts;
        const auto note = [&](const Object& object, const std::string& plain, const std::string& fault) {
            // A label that stays on screen is reported once, where it was first seen.
            m_faults.try_emplace(fmt::format("{} \"{}\" {}", PathOf(object), plain, fault), where);
        };
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Survey::Entry& entry = entries[i];
            const Label* label = entry.object->TryGet<Label>();
            if (!label || label->text.empty() || !label->Enabled())
                continue;
            // The battle's flying figures are meant to pile up.
            const Object* pool = TryFindObject("ObjectPooling");
            const bool flies = pool && IsUnder(*entry.object, *pool);
            const std::string plain = label->PlainText();
            const SetText set = label->Measure();
            std::string fault;
            if (std::regex_match(plain, message) ||
                (std::regex_match(plain, digits) && TextTable::Has(plain)) ||
                plain.find("{0}") != std::string::npos || plain.find("(line)") != std::string::npos ||
                plain.find("\\n") != std::string::npos)
                fault = "shows a raw text";
            else if (!set.fits)
                fault = "leaves its box";
            else if (set.font < std::min(label->style.font, ReadableFont))
                fault = fmt::format("shrinks from {} to {:.1f}", label->style.font, set.font);
            if (!fault.empty())
                note(*entry.object, plain, fault);

            // The line's leading above and below the letters may overlap a neighbour's.
            Rect box = label->TextBox(set);
            box.min.y += set.font * 0.125f;
            box.max.y -= set.font * 0.125f;
            const Rect shown = entry.placement.transform.Bounds(box).Intersection(entry.placement.clip);
            if (!flies && !shown.Empty() && plain.find_first_not_of(' ') != std::string::npos)
                texts.push_back({i, label, plain, shown, set.font});
        }

        // The button drawn over a text: its name when it covers part of the text, nothing when it covers all.
        // A picture's box is a poor guide to where it shows, but a button fills its own. The rows of a list
        // pass under what stands around the list as they scroll.
        const auto coverOf = [&](const ShownText& text) -> std::optional<std::string> {
            std::optional<std::string> partly;
            const Survey::Entry& under = entries[text.entry];
            for (std::size_t j = text.entry + 1; j < entries.size(); ++j) {
                const Survey::Entry& over = entries[j];
                const Drawable* drawable = over.object->GetDrawable();
                const Collider* collider = over.object->TryGet<Collider>();
                if (!drawable || !drawable->Enabled() || !collider || !collider->Enabled() ||
                    over.object->TryGet<Label>() || over.placement.tint.a < 0.6f ||
                    !OnOneSheet(under, over) || !(over.placement.clip == under.placement.clip) ||
                    IsUnder(*over.object, *under.object))
                    continue;
                const Rect cover =
                    over.placement.transform.Bounds(drawable->Box()).Intersection(over.placement.clip);
                const Rect covered = cover.Intersection(text.box);
                if (Area(covered) >= Area(text.box) - 1)
                    return std::nullopt;
                if (covered.Size().x > 1.5f && covered.Size().y > 1.5f && !partly)
                    partly = PathOf(*over.object);
            }
            return partly.value_or("");
        };
        std::vector<const ShownText*> readable;
        for (const ShownText& text : texts) {
            const std::optional<std::string> cover = coverOf(text);
            if (!cover)
                continue;
            if (!cover->empty())
                note(*entries[text.entry].object, text.plain, "is partly covered by " + *cover);
            readable.push_back(&text);
        }
        for (const ShownText* first : readable)
            for (const ShownText* second : readable) {
                if (first->entry >= second->entry ||
                    !OnOneSheet(entries[first->entry], entries[second->entry]))
                    continue;
                const Rect both = first->box.Intersection(second->box);
                const std::string other = "\"" + first->plain + "\"";
                if (both.Size().x > 1.5f && both.Size().y > 1.5f) {
                    note(*entries[second->entry].object, second->plain, "overlaps " + other);
                    continue;
                }
                // Side by side on one line, with less than a narrow space between them.
                const auto [left, right] = first->box.min.x < second->box.min.x ? std::pair(first, second)
                                                                                : std::pair(second, first);
                const float gap = right->box.min.x - left->box.max.x;
                const float level = std::min(first->box.max.y, second->box.max.y) -
                                    std::max(first->box.min.y, second->box.min.y);
                if (gap > -1.5f && gap < 0.15f * std::min(left->font, right->font) &&
                    level > 0.6f * std::min(first->box.Size().y, second->box.Size().y) &&
                    Joins(left->plain, right->plain))
                    note(*entries[second->entry].object, second->plain, "runs into " + other);
            }
    }

    /// Notes a heading that reaches the stage plaque's studs. They stand 53 from its ends, in the part of its
    /// picture that does not stretch, and the heading keeps 5 more from them.
    void LookAtThePlaque(std::string_view where) {
        const Survey survey;
        const Object& plaque = FindObject("Stage Plaque");
        const Survey::Entry* shown = survey.Find(plaque);
        ASSERT_NE(shown, nullptr);
        const Sprite& sprite = plaque.Get<Sprite>();
        const Rect bounds = shown->placement.transform.Bounds(sprite.Box());
        const float room = (sprite.size.x / 2 - 58) * bounds.Size().x / sprite.size.x;
        for (const Survey::Entry& entry : survey.Entries())
            if (const Label* label = entry.object->TryGet<Label>(); label && IsUnder(*entry.object, plaque)) {
                const SetText set = label->Measure();
                const Rect text = entry.placement.transform.Bounds(label->TextBox(set));
                std::string fault;
                if (text.min.x < bounds.Centre().x - room || text.max.x > bounds.Centre().x + room)
                    fault = "reaches the plaque's studs";
                // Sizes are whole units, so a shrink may fall short of a quarter by one.
                else if (set.font + 1 < 0.75f * label->style.font)
                    fault = fmt::format("shrinks from {} to {:.1f}", label->style.font, set.font);
                if (!fault.empty())
                    m_faults.try_emplace(
                        fmt::format("{} \"{}\" {}", PathOf(*entry.object), label->PlainText(), fault), where);
            }
    }

    /// Looks, and looks again at every page of the lists on screen.
    void LookThrough(std::string_view where) {
        Look(where);
        for (const char* list : {"Quest Scroll View", "Soldier Scroll View", "Item Scroll View",
                                 "Dungeon Scroll View", "Shop Scroll View", "Shop Scroll View2",
                                 "Shop Scroll View3", "Achievement Scroll View", "Scroll View"})
            for (int page = 0; page < Pages && Shown(list); ++page) {
                Play(fmt::format("drag '{}' 0 -400\nwait 0.3", list));
                Look(where);
            }
    }

    static std::string PathOf(const Object& object) {
        std::string path = object.name;
        for (const Object* above = object.Parent(); above && above->Parent(); above = above->Parent())
            path = above->name + "/" + path;
        return path;
    }

    /// Looks at every step of the reward stage that `open` brings up, tapping on until it has ended.
    void LookThroughTheRewardStage(std::string_view where, const std::function<void()>& open) {
        open();
        Play("wait 0.1");
        ASSERT_TRUE(Shown("Box Reward Panel")) << where;
        for (int step = 0; step < 12 && Shown("Box Reward Panel"); ++step) {
            Play("wait 1.2");
            Look(where);
            if (Shown("New Soldier Panel"))
                Play("tap 'New Soldier Panel/Yes Sprite'");
            else if (Shown("Box Reward Panel/End Sprite"))
                Play("tap 'Box Reward Panel/End Sprite'");
            else
                Play("tap 'Box Reward BG Sprite'");
        }
        Play("wait 1");
        EXPECT_FALSE(Shown("Box Reward Panel")) << where;
    }

    /// Where each fault was first seen.
    std::map<std::string, std::string> m_faults;
};

TEST_P(EveryScreen, ShowsEveryTextWholeAndReadable) {
    // A new player meets the first scenes and the tutorial.
    Start([this] { Look("start"); });
    ASSERT_EQ(Player().m_Language, GetParam());
    for (int step = 0; step < 40 && !Player().TutorialCompare(TutorialType::Tuto_14); ++step) {
        Look("tutorial");
        TakeTheTutorialsNextStep();
    }
    driver.reset();

    SaveSample(SamplePlayers::Late);
    Start();
    Player().RankingNickname.clear();
    // The stage's heading, from the first stage to the last. Quicksand's 4 is its widest figure.
    for (const int stage : {1, 99, 240, 4444, 5555, 24444, Constant::Max_LimitLevel}) {
        BattleScreenPort::Get().ShowStage(std::to_string(stage));
        Play("wait 0.1");
        const std::string where = fmt::format("stage {}", stage);
        Look(where);
        LookAtThePlaque(where);
    }
    for (const char* tab : {"Quest", "Soldier", "Equip", "Dungeon", "Shop"}) {
        Play(fmt::format("tap '{} Sprite'\nwait 1", tab));
        LookThrough(tab);
    }
    for (const char* page : {"Item", "Carat", "Gacha"}) {
        Play(fmt::format("tap '{} Tab Sprite'\nwait 1", page));
        LookThrough(page);
    }
    // Three quick taps on a row's gold button bring up its bulk buttons for two seconds.
    for (const auto& [tab, button] :
         {std::pair{"Quest", "Quest Gold Sprite@2"}, std::pair{"Soldier", "Soldier Gold Sprite"}}) {
        Play(fmt::format("tap '{} Sprite'\nwait 1\ntap '{}'\ntap '{}'\ntap '{}'\nwait 0.1", tab, button,
                         button, button));
        ASSERT_TRUE(Shown("Left Upgrade Sprite")) << tab;
        Look(fmt::format("{} row's bulk buttons", tab));
        Play("wait 2");
    }
    Play("tap 'Quest Sprite'");
    // The boosts' offers, a toast, the end of a won dungeon and a new soldier, which play leads to.
    for (const char* boost : {"SpeedUp", "AtkUp", "GoldUp"}) {
        Play(fmt::format("tap '{} Skill Sprite'\nwait 1", boost));
        ASSERT_TRUE(Shown("System AD Comment Popup Panel"));
        Look(boost);
        Play("tap 'System AD Comment Popup Panel/Esc Sprite'\nwait 1");
    }
    for (const char* refusal : {"1000000013", "1000000014", "1000000015", "1000000949", "1000002270"}) {
        Ui().SystemCommentPopup->SetActive(true, DBMgr::GetText(refusal));
        Play("wait 0.5");
        ASSERT_TRUE(Shown("System Comment Popup Panel"));
        Look(refusal);
    }
    Ui().TypeDungeonReward->SetActive(true, true, Player().Dungeon.front());
    Play("wait 2");
    ASSERT_TRUE(Shown("Type Dungeon Reward Panel"));
    Look("Type Dungeon Reward Panel");
    Play("tap 'Type Dungeon Reward Panel/Yes Sprite'\nwait 3");
    Ui().NewSoldierPopup->SetActive(true, true, true, Player().Soldier.front());
    Play("wait 2");
    ASSERT_TRUE(Shown("New Soldier Panel"));
    Look("New Soldier Panel");
    Ui().NewSoldierPopup->Finish();
    Play("wait 3");

    // Every reward that the stage presents, and the caption of every item that it can reveal. The sample's
    // first two boxes are ready; four more fill the open-all grid.
    for (std::size_t box = 2; box < 6; ++box)
        Player().Box.at(box)->Open = Player().Box.at(box)->Success = true;
    Play("tap 'Top UI Group/Box Sprite'\nwait 1");
    LookThroughTheRewardStage("a box", By("tap 'Open Sprite'"));
    LookThroughTheRewardStage("all boxes", By("tap AllOpen_Sprite"));
    Play("key back\nwait 1");
    LookThroughTheRewardStage("the free box", By("tap 'Time Free Obj'"));
    LookThroughTheRewardStage("free honor", [] { Player().RewardFreeHonor(); });
    LookThroughTheRewardStage("daily carat", [] { Player().SetDailyFreeCarat(); });
    LookThroughTheRewardStage("a soldier draw", [] { Player().RewardSoldierGacha(5, 0); });
    LookThroughTheRewardStage("an item draw", [] { Player().RewardItemGacha(303, 0); });
    for (const DBItem& item : DBMgr::GetAll<DBItem>()) {
        Ui().Box->BoxRewardAction(UIBoxRewardState::SingleBox, {.ItemIndex = item.Index});
        Play("wait 0.1");
        Look("an item");
    }
    Play("key back\nwait 1");
    ASSERT_FALSE(Shown("Box Reward Panel"));

    // A scene that includes the shortage popup says with it that honor or carat is short.
    Object& shortage = Resources::LoadTemplate("Game/GoodsEmpty")->Instantiate(&FindObject("Popups"));
    shortage.name = "Goods Empty Popup Panel";
    UIGoodsEmptyPopup popup;
    popup.Initialize();
    for (const auto& [goods, message] :
         {std::pair{GoodsType::Honor, "1000000014"}, {GoodsType::Carat, "1000000015"}}) {
        popup.SetActive(true, goods, DBMgr::GetText(message));
        Play("wait 0.5");
        ASSERT_TRUE(Shown("Goods Empty Popup Panel/One Sprite"));
        Look("Goods Empty Popup Panel");
    }
    shortage.Destroy();
    Play("wait 0.5");

    for (const Case& popup : Cases()) {
        popup.open();
        Play("wait 1");
        LookThrough(popup.panel);
        for (std::size_t i = 0; i <= popup.under; ++i)
            Play("key back\nwait 1");
    }
    for (const auto& [fault, where] : m_faults)
        ADD_FAILURE() << where << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(In, EveryScreen,
                         testing::ValuesIn(std::views::keys(Locales).begin(),
                                           std::views::keys(Locales).end()),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

} // namespace
} // namespace ruvenhall
