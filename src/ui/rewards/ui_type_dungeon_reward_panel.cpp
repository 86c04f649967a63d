/*
 * Settles a finished dungeon battle and shows the result. Opening with a win rolls the reward,
 * adds it to the player, moves the dungeon time forward and then fades the widgets in; a loss only
 * shows a greyed prize of zero. A tap closes the panel and hands `ReturnToStages` to the loading
 * screen, which covers the change back to the normal stages. The prize view is cleared at each
 * opening, before either path fills it.
 */
#include "ui/rewards/ui_type_dungeon_reward_panel.h"

#include "battle/stage_mgr.h"
#include "constants/constant.h"
#include "engine/tween.h"
#include "foundation/db_mgr.h"
#include "foundation/log.h"
#include "player/balance_text.h"
#include "player/gacha.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/common/ui_loading_panel.h"
#include "ui/main/ui_mgr.h"
#include "ui/rewards/reward_motion.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

struct Theme {
    DungeonType type;
    const char* titleTag;
    std::uint32_t innerLight, outerLight;
};

constexpr std::array<Theme, 4> Themes{{{DungeonType::Earth, "[ffd681]", 0xFFB54A, 0xFF6731},
                                       {DungeonType::Grass, "[96ff81]", 0x66BC3D, 0x29C33F},
                                       {DungeonType::Ice, "[81e3ff]", 0x4AF0FF, 0x3178FF},
                                       {DungeonType::Fire, "[ff8a81]", 0xFF504A, 0xFF4A31}}};

// Added to a dungeon's index to get the row of its name in the language table: index 2 reads row
// 205.
constexpr int DungeonNameOffset = 203;
constexpr float FadeSeconds = 0.3f;

/// The currency that a dungeon pays; `None` when it pays something else.
GoodsType GoodsOf(const DBDungeon& dungeon) {
    // Items end up as `None` as well. `SetRewardData` therefore deals with them before it calls
    // this, and `ShowMissedReward` takes `None` as the sign to show the item icon.
    switch (dungeon.D_RewardType) {
    case DungeonRewardType::Gold:
        return GoodsType::Gold;
    case DungeonRewardType::Honor:
        return GoodsType::Honor;
    case DungeonRewardType::Carat:
        return GoodsType::Carat;
    default:
        return GoodsType::None;
    }
}

// The next stage is chosen before it is started, and the loading screen goes last so that the
// change stays hidden behind it.
void ReturnToStages() {
    UIMgr& ui = UIMgr::Instance();
    ui.StageSprite->SetActive(true);
    ui.ChangeBottomTab(false);
    StageMgr::Instance().NextStage();
    StageMgr::Instance().StageStart();
    ui.Loading->SetActive(false);
}

} // namespace

bool UITypeDungeonRewardPanel::Initialize() {
    Bind("Type Dungeon Reward Panel");
    m_WinSprite = Find<Sprite>("Win Sprite");
    m_LoseSprite = Find<Sprite>("Lose Sprite");
    m_TitleLabel = Find<Label>("Title Label");
    m_LoseLabel = Find<Label>("Lose Label");
    m_YesSprite = Find<Sprite>("Yes Sprite");
    m_Group1 = Find("Group1");
    m_LightSprite = Find("Light Sprite");
    m_Light_fx3 = Find<Sprite>("fx_3");
    m_Light_fx4 = Find<Sprite>("fx_4");
    m_TimerFx_Reward = Find("fx_box_open_fx");
    m_prize.Bind(MainPanel->Owner());
    Wire({"Black BG", "Yes Sprite"});
    return true;
}

// `celldata` may be left out only when closing; an opening reads it whether the battle was won or
// lost.
bool UITypeDungeonRewardPanel::SetActive(bool isActive, bool win,
                                         const std::shared_ptr<DungeonCellData>& celldata) {
    if (!isActive) {
        StageMgr::Instance().NowDungeonInfo = nullptr;
        return Close();
    }

    MainPanel->SetActive(true);
    m_WinSprite->SetActive(win);
    m_LightSprite->SetActive(win);
    m_LoseSprite->SetActive(!win);
    m_LoseLabel->SetActive(!win);
    m_TimerFx_Reward->SetActive(false);
    ShowTheme(*celldata->DB);
    // Needed even on a win: when no item is rolled, nothing else replaces the prize of the last
    // opening.
    m_prize.ShowNothing();
    m_prize.SetGreyed(!win);

    if (win) {
        PlayerMgr& player = PlayerMgr::Instance();
        m_TimerFx_Reward->SetActive(true);
        SetRewardData(*celldata);
        // The time is extended from whichever is later, the stored time or now. If the stored time
        // is 10:20 and it is 10:00, the new one counts from 10:20, so entries add up; if it is
        // 09:00, it counts from 10:00 and the idle hour gives no credit.
        player.m_LastDungeonTime =
            std::max(player.m_LastDungeonTime, player.GameTime).AddSeconds(Constant::DungeonEnterTimeSec);
        SoundMgr::Instance().Play_OpenPopup();
        player.UpdateAchievement(AchievementType::EnterDungeon, 1);
        FadeIn();
    } else {
        ShowMissedReward(*celldata->DB);
    }
    PopIn(*m_Group1);
    return true;
}

void UITypeDungeonRewardPanel::OnClickSprite(Object& /*obj*/) {
    SoundMgr::Instance().Play_Button_Touch();
    // Closing first clears `NowDungeonInfo`, so the stage that `ReturnToStages` starts does not
    // find the old dungeon there.
    SetActive(false);
    UIMgr::Instance().Loading->SetActive(true, true, ReturnToStages);
}

// A type without a row leaves the title and the lights as they are.
void UITypeDungeonRewardPanel::ShowTheme(const DBDungeon& dungeon) {
    const auto theme = std::ranges::find(Themes, dungeon.Type, &Theme::type);
    if (theme == Themes.end())
        return;
    m_TitleLabel->text =
        theme->titleTag + DBMgr::GetText(ContentsIndex::Language, DungeonNameOffset + dungeon.Index);
    m_Light_fx3->color = Color::Rgb(theme->innerLight);
    m_Light_fx4->color = Color::Rgb(theme->outerLight);
}

void UITypeDungeonRewardPanel::SetRewardData(const DungeonCellData& celldata) {
    PlayerMgr& player = PlayerMgr::Instance();
    const DBDungeon& dungeon = *celldata.DB;
    if (dungeon.D_RewardType == DungeonRewardType::Item) {
        if (const DBItem* item = RollItem(dungeon.RewardMaxValue)) {
            player.AddEquip(item->Index);
            m_prize.ShowItem(*item);
        }
        return;
    }

    const GoodsType goods = GoodsOf(dungeon);
    // Leaves before anything is rolled or paid, so an unknown reward type changes no balance.
    if (goods == GoodsType::None)
        return Log::Error("dr_type default case");
    BigInteger amount = Constant::staticRandom.Next(dungeon.RewardMinValue, dungeon.RewardMaxValue) + 1;
    if (goods == GoodsType::Gold) {
        // Gold grows with the player's quest income, and the added 1 keeps the factor from being
        // zero without any. A roll that gives 5 pays 500 when `AllQuestGold` is 99, and 5 when it
        // is 0.
        amount *= player.AllQuestGold() + 1;
        player.SetGold(goods, SpendType::Plus, amount);
    } else {
        player.SetGoods(goods, SpendType::Plus, amount);
    }
    // Honor and carat keep all their digits here, however many.
    m_prize.ShowGoods(goods, goods == GoodsType::Gold ? ShortBalanceText(amount) : amount.ToString());
}

void UITypeDungeonRewardPanel::ShowMissedReward(const DBDungeon& dungeon) {
    if (const GoodsType goods = GoodsOf(dungeon); goods != GoodsType::None)
        m_prize.ShowGoods(goods, "0");
    else
        m_prize.ShowPicture("Icon_TabItem", "0");
}

void UITypeDungeonRewardPanel::FadeIn() {
    const auto fade = [this](float alpha) {
        for (Drawable* widget : std::initializer_list<Drawable*>{
                 &*m_TitleLabel, &*m_WinSprite, &*m_LoseSprite, &*m_YesSprite, &*m_LoseLabel})
            widget->SetAlpha(alpha);
    };
    // Dimmed at once, so that the widgets do not appear at full strength before the tween's first
    // step.
    fade(1 / 255.0f);
    Tween::Value(MainPanel->Owner(), 0, 1, FadeSeconds, fade);
}

} // namespace ruvenhall
