/*
 * Adds, sells, levels up and buys the player's items, and raises attributes. Item holds one record
 * per kind, and Count tells how many copies there are beyond the first. Where something is bought
 * or raised, SetGoods must accept the price before any record changes, and the screens and badges
 * are refreshed last or after the charge. AddEquip_1 changes the data without touching a screen
 * and AddEquip_2 does the reverse, so the two halves of AddEquip can also be run apart.
 */
#include "foundation/db_mgr.h"
#include "player/notices.h"
#include "player/player_mgr.h"
#include "player/ports/growth_screens_port.h"
#include "player/ports/main_screen_port.h"
#include "player/ports/reward_screens_port.h"
#include "player/ports/services_port.h"

namespace ruvenhall {

namespace {

/// Refreshes the screens after a copy of `item` was added. A new kind needs a new row in the item tab.
void ShowAddedItem(const ItemCellData* item, bool rebuildList) {
    GrowthScreensPort& screens = GrowthScreensPort::Get();
    if (IsTabShown(ContentsState::Item)) {
        if (rebuildList)
            screens.RebuildItemList();
        else
            screens.RefreshItemRows();
    }
    if (RewardScreensPort::Get().IsCollectionOpen()) {
        RewardScreensPort::Get().RefreshCollectionRows();
        // `item` is null when AddEquip_2 gets an index that the player does not own; the rows are
        // still refreshed then, without a log entry.
        if (item)
            ServicesPort::Get().LogCollectionItem(std::to_string(item->DB->Rank));
    }
    // Items change what the quests yield.
    if (IsTabShown(ContentsState::Quest))
        screens.RefreshQuestRows();
    MainScreenPort::Get().RefreshItemBadge();
}

} // namespace

bool PlayerMgr::AddEquip(int index) {
    // Has to be read before AddEquip_1 runs, because afterwards FindItem succeeds for a first copy
    // too.
    const bool isNew = !FindItem(index);
    if (!AddEquip_1(index))
        return false;
    ShowAddedItem(FindItem(index).get(), isNew);
    return true;
}

bool PlayerMgr::AddEquip_1(int index) {
    const auto* design = DBMgr::Get<DBItem>(index);
    if (!design)
        return false;
    if (const auto owned = FindItem(index))
        ++owned->Count;
    else
        Item.push_back(std::make_shared<ItemCellData>(design));
    return true;
}

bool PlayerMgr::AddEquip_2(int index) {
    ShowAddedItem(FindItem(index).get(), true);
    return true;
}

bool PlayerMgr::ItemSell(std::shared_ptr<ItemCellData> celldata) {
    GrowthScreensPort& screens = GrowthScreensPort::Get();
    // A screen may still hold a record that has already left the list; the lookup keeps such a
    // record from being paid for twice.
    if (!celldata->DB || !Contains(Item, celldata)) {
        screens.CloseItemInfo();
        MainScreenPort::Get().CloseConfirmation();
        return true;
    }

    SetGoods(GoodsType::Honor, SpendType::Plus, celldata->CellPrice());
    // With Count at 2, two sales bring it down to 0 and the third takes the record itself out of
    // Item.
    if (celldata->Count > 0) {
        --celldata->Count;
        screens.RefreshItemRows();
    } else {
        // `celldata` is the method's own pointer, so the record outlives its removal from the list
        // and can still name the row to remove.
        std::erase(Item, celldata);
        screens.RemoveItemRow(celldata);
    }
    screens.RefreshItemInfoBalances();
    screens.CloseItemInfo();
    MainScreenPort::Get().CloseConfirmation();
    ServicesPort::Get().HideBanner();
    ShowToast(TextId::Sold);
    screens.RefreshQuestRows();
    MainScreenPort::Get().RefreshItemBadge();
    return true;
}

bool PlayerMgr::ItemLevelUp(std::shared_ptr<ItemCellData> celldata, GoodsType type) {
    if (type != GoodsType::Honor)
        return true;
    if (celldata->Count < celldata->NeedLevelUpItemCount()) {
        ShowToast(TextId::NotEnoughCopies);
        return false;
    }
    if (!celldata->skill || celldata->Level >= celldata->skill->MaxLevel) {
        ShowToast(TextId::AtHighestLevel);
        return false;
    }
    // The charge is the last check, since nothing after it gives the Honor back.
    if (!SetGoods(GoodsType::Honor, SpendType::Minus, celldata->HonorLevelUpPrice()))
        return false;

    // Taken before the level rises, so that the number of copies used is the one checked above:
    // with 5 copies and a need of 3, 2 remain.
    celldata->Count -= celldata->NeedLevelUpItemCount();
    ++celldata->Level;

    ShowEnchantToast(celldata->Level);
    GrowthScreensPort& screens = GrowthScreensPort::Get();
    screens.RefreshItemInfo();
    screens.RefreshItemRows();
    screens.RefreshQuestRows();
    screens.RefreshItemInfoBalances();
    MainScreenPort::Get().RefreshItemBadge();
    ServicesPort::Get().LogItemEnchant(std::to_string(celldata->DB->Rank));
    return true;
}

bool PlayerMgr::ItemBuyGoCollection(std::shared_ptr<ItemCellData> celldata) {
    GrowthScreensPort& screens = GrowthScreensPort::Get();
    const bool paid = SetGoods(GoodsType::SoulStone, SpendType::Minus, celldata->BuySoulStonePrice());
    MainScreenPort::Get().CloseConfirmation();
    screens.CloseItemInfo();
    if (!paid)
        return true;

    screens.RefreshQuestRows();
    if (IsTabShown(ContentsState::Item))
        screens.ReopenItemTab();
    AddEquip_1(celldata->DB->Index);
    RewardScreensPort::Get().PresentReward(UIBoxRewardState::SingleBox, {.ItemIndex = celldata->DB->Index});
    MainScreenPort::Get().RefreshItemBadge();
    return true;
}

bool PlayerMgr::UpgradeAttribute(std::shared_ptr<AttributeCellData> celldata) {
    if (celldata->Level >= celldata->DB->MaxLevel) {
        ShowToast(TextId::AtHighestLevel);
        return false;
    }
    if (!SetGoods(celldata->DB->Goods, SpendType::Minus, celldata->UpgradePrice()))
        return false;
    ++celldata->Level;
    MainScreenPort::Get().RefreshBadges();
    return true;
}

} // namespace ruvenhall
