/*
 * Brings the running game in line with a save that has just been loaded. `ShowLoadedGame` rebuilds
 * the tabs, restarts the battle, and then sets the free box, the balances, the tutorial's finger,
 * the nickname and the running boosts from the new state.
 */
#include "battle/stage_mgr.h"
#include "player/player_mgr.h"
#include "player/ports/growth_screens_port.h"
#include "ui/growth/ui_dungeon.h"
#include "ui/main/ui_mgr.h"
#include "ui/online/ranking_screens.h"
#include "ui/rewards/ui_helper_panel.h"

namespace ruvenhall {

namespace {

// The quest tab is reset whichever tab is open; of the others, only the open one is rebuilt.
void RebuildTabs() {
    GrowthScreensPort& tabs = GrowthScreensPort::Get();
    tabs.ResetQuestTab();
    switch (UIMgr::Instance().ContentsState) {
    case ContentsState::Soldier:
        if (tabs.IsSoldierListShown())
            tabs.RebuildSoldierTab();
        break;
    case ContentsState::Item:
        tabs.RebuildItemList();
        break;
    case ContentsState::Dungeon:
        UIMgr::Instance().Dungeon->ScrollSetting();
        break;
    case ContentsState::Shop:
        tabs.RefreshGachaBadge();
        tabs.RefreshShopRows(ShopTabType::Gacha);
        break;
    default:
        break;
    }
}

void RestartBattle() {
    UIMgr& ui = UIMgr::Instance();
    StageMgr& stage = StageMgr::Instance();
    // Gives the tab bar its normal look back, as the dungeon battle that locked it is being
    // abandoned.
    if (stage.State == StageState::TypeDungeon)
        ui.ChangeBottomTab(false);
    stage.AbandonBattle();
    // The old battle may have left a fade half done, which would darken the new stage.
    ui.CancelFade();
    stage.NextStage();
    stage.StageStart();
}

} // namespace

void OnlineScreens::ShowLoadedGame() {
    UIMgr& ui = UIMgr::Instance();
    const PlayerMgr& player = PlayerMgr::Instance();
    GrowthScreensPort& tabs = GrowthScreensPort::Get();

    RebuildTabs();
    ui.CompareNewSprite();
    RestartBattle();
    ui.CheckTimeFree_Start();
    ui.ShowBalances();
    if (ui.Helper->IsFinger()) {
        ui.Helper->Dismiss();
        tabs.UnlockQuestScrolling();
    }
    ui.ChangeNickName();

    if (player.SpeedUp_Skill_Use)
        tabs.ShowBoostRunning(Boost::Speed);
    if (player.GoldUp_Skill_Use)
        tabs.ShowBoostRunning(Boost::Gold);
    if (player.AtkUp_Skill_Use)
        tabs.ShowBoostRunning(Boost::Attack);
}

} // namespace ruvenhall
