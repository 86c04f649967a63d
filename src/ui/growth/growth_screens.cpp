/*
 * Forwards requests from the player's rules to the screens that UIMgr holds. The methods keep no
 * state of their own: they look up the screen at the moment of the call and pass the request on,
 * to a whole tab, to its rows or to a popup. Row updates go through the scroll view's ForEachRow,
 * so a message about one quest reaches the rows and they decide whether it concerns them.
 * RegisterGrowthComponents is separate and ties row classes to the names that scenes use.
 */
#include "ui/growth/growth_screens.h"

#include "engine/template.h"
#include "player/player_mgr.h"
#include "ui/common/gui_test_scroll_view.h"
#include "ui/growth/attribute_cell.h"
#include "ui/growth/dungeon_cell.h"
#include "ui/growth/item_cell.h"
#include "ui/growth/quest_cell.h"
#include "ui/growth/shop_cell.h"
#include "ui/growth/skill_buttons.h"
#include "ui/growth/soldier_cell.h"
#include "ui/growth/ui_item.h"
#include "ui/growth/ui_item_info_popup.h"
#include "ui/growth/ui_new_shop.h"
#include "ui/growth/ui_new_soldier_popup.h"
#include "ui/growth/ui_quest.h"
#include "ui/growth/ui_soldier.h"
#include "ui/growth/ui_soldier_buy_popup_panel.h"
#include "ui/growth/ui_soldier_rank_popup.h"
#include "ui/growth/ui_soldier_status.h"
#include "ui/main/ui_mgr.h"

namespace ruvenhall {

// The strings are the keys by which scene files name these components, so renaming a class must
// leave its string as it is, or the scenes must change too.
void RegisterGrowthComponents() {
    RegisterComponent<QuestCell>("QuestCell");
    RegisterComponent<ItemCell>("ItemCell");
    RegisterComponent<DungeonCell>("DungeonCell");
    RegisterComponent<ShopCell>("ShopCell");
    RegisterComponent<AttributeCell>("AttributeCell");
    RegisterComponent<SoldierCell>("SoldierCell");
}

void GrowthScreens::RefreshAutoQuestCover(GoodsType goods) {
    UIMgr::Instance().Quest->SetAutoQuestCover(goods);
}

void GrowthScreens::RefreshQuestGoldSprites() {
    // No quest index is needed here, because UpdateGoldSprite compares the gold with the row's own
    // price and skips closed quests and those at the top level.
    UIMgr::Instance().Quest->QuestScrollView->ForEachRow<QuestCell>(&QuestCell::UpdateGoldSprite);
}

void GrowthScreens::RefreshOpenedQuest(int questIndex) {
    // The index travels in the message, and the other fields keep their defaults.
    UIMgr::Instance().Quest->QuestScrollView->ForEachRow<QuestCell>(
        &QuestCell::UpdateUpgradeInfo, QuestCell::UpdateStruct{.DBIndex = questIndex});
}

void GrowthScreens::RefreshClosedQuest(int questIndex, bool canOpen) {
    // Value carries canOpen, which decides whether the gold button stays usable above the row's
    // cover. A row with another DBIndex leaves itself as it is.
    UIMgr::Instance().Quest->QuestScrollView->ForEachRow<QuestCell>(
        &QuestCell::UpdateGoldCell, QuestCell::UpdateStruct{.DBIndex = questIndex, .Value = canOpen});
}

void GrowthScreens::RefreshQuestRows() {
    UIMgr::Instance().Quest->UpdateCellRefresh();
}

void GrowthScreens::ResetQuestTab() {
    UIMgr::Instance().Quest->Reset();
}

void GrowthScreens::UnlockQuestScrolling() {
    // Sets the flag on ReuseScrollView, not on the QuestScrollView that the row updates above go
    // through.
    UIMgr::Instance().Quest->ReuseScrollView->scrollable = true;
}

void GrowthScreens::ReopenItemTab() {
    UIMgr::Instance().Item->SetActive(true);
}

void GrowthScreens::RebuildItemList() {
    UIMgr::Instance().Item->ScrollSetting();
}

void GrowthScreens::RefreshItemRows() {
    UIMgr::Instance().Item->UpdateCellRefresh();
}

void GrowthScreens::RemoveItemRow(const std::shared_ptr<ItemCellData>& item) {
    // The overload that takes a record, unlike the call without arguments in RefreshItemRows.
    UIMgr::Instance().Item->UpdateCellRefresh(item);
}

void GrowthScreens::RefreshItemInfo() {
    UIMgr::Instance().ItemInfoPopup->DataRefresh(false);
}

void GrowthScreens::RefreshItemInfoBalances() {
    const PlayerMgr& player = PlayerMgr::Instance();
    // Hands over the two balances as they are now, so the player's fields must be updated before
    // this is called.
    UIMgr::Instance().ItemInfoPopup->RefreshGoods(player.m_Honor_New, player.m_SoulStone_New);
}

void GrowthScreens::CloseItemInfo() {
    UIMgr::Instance().ItemInfoPopup->SetActive(false);
}

void GrowthScreens::RefreshShopRows(ShopTabType list) {
    UIMgr::Instance().NewShop->UpdateCellRefresh(list);
}

void GrowthScreens::RefreshGachaBadge() {
    UIMgr::Instance().NewShop->CheckNewGacha();
}

void GrowthScreens::ShowShopGachaList() {
    UIMgr::Instance().NewShop->ForceChangeTab_3();
}

// Speed and Gold are tested by name, and anything else falls to the attack button. A new Boost
// value therefore needs its own branch, or it would show up as an attack boost.
void GrowthScreens::ShowBoostRunning(Boost boost) {
    const UIMgr& ui = UIMgr::Instance();
    if (boost == Boost::Speed)
        ui.SpeedupSkill->StatSkill();
    else if (boost == Boost::Gold)
        ui.GoldUpSkill->StatSkill();
    else
        ui.AtkUpSkill->StatSkill();
}

void GrowthScreens::RefreshSoldierLevelUpCovers() {
    UIMgr::Instance().Soldier->CheckCover();
}

bool GrowthScreens::IsSoldierListShown() {
    return UIMgr::Instance().Soldier->SoldierActive();
}

void GrowthScreens::RebuildSoldierTab() {
    UISoldier& tab = *UIMgr::Instance().Soldier;
    // Passes the tab's present scroll type back to it, so that the rebuild stays on the sub-tab
    // that the player was looking at.
    tab.SetActive(true, tab.GetSoldierScrollType());
}

void GrowthScreens::RemoveSoldierRow(const SoldierRecord& soldier, SoldierScrollType subTab) {
    UIMgr::Instance().Soldier->UpdateCellRefresh(soldier, subTab);
}

bool GrowthScreens::IsSoldierDetailOpen() {
    return UIMgr::Instance().SoldierStatus->Active();
}

void GrowthScreens::OpenSoldierDetail(const SoldierRecord& soldier) {
    UIMgr::Instance().SoldierStatus->SetActive(true, true, soldier);
}

void GrowthScreens::RefreshSoldierDetail() {
    UIMgr::Instance().SoldierStatus->Refresh(true);
}

void GrowthScreens::CloseSoldierDetail() {
    UIMgr::Instance().SoldierStatus->SetActive(false);
}

void GrowthScreens::HideSoldierDetailModel() {
    // Addresses the dummy soldier alone; CloseSoldierDetail is the call that deactivates the whole
    // screen.
    UIMgr::Instance().SoldierStatus->SetActive_DummySoldier(false);
}

void GrowthScreens::CloseSoldierRankPopup() {
    UIMgr::Instance().SoldierRank->SetActive(false);
}

void GrowthScreens::RevealSoldier(const SoldierRecord& soldier, bool upgraded, bool transcended) {
    // The popup takes its flags before the soldier, in another order than this method's
    // parameters.
    UIMgr::Instance().NewSoldierPopup->SetActive(true, upgraded, transcended, soldier);
}

void GrowthScreens::RefreshSoldierOffers() {
    UIMgr::Instance().SoldierBuyPopup->SetActive(true, true, false);
}

} // namespace ruvenhall
