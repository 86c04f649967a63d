#pragma once

#include "foundation/enums.h"
#include "player/boost.h"
#include "runtime/port.h"

#include <memory>

namespace ruvenhall {

struct ItemCellData;
struct SoldierCellData;

/// What the player's rules ask of the five bottom tabs, their popups and the boost buttons. The rules test
/// which tab is on show; an implementation makes only the tests that a comment names.
class GrowthScreensPort : public Port<GrowthScreensPort> {
public:
    using SoldierRecord = std::shared_ptr<SoldierCellData>;

    /// `UIQuest::SetAutoQuestCover(goods)`.
    virtual void RefreshAutoQuestCover(GoodsType /*goods*/) {}
    /// Sends every quest row `UpdateGoldSprite`.
    virtual void RefreshQuestGoldSprites() {}
    /// Sends the quest rows `UpdateUpgradeInfo` with this `DBIndex`, `Progress` 0, no `Time`, `Value` false.
    virtual void RefreshOpenedQuest(int /*questIndex*/) {}
    /// Sends the quest rows `UpdateGoldCell` with this `DBIndex`, `Progress` 0, no `Time`, `Value` `canOpen`.
    virtual void RefreshClosedQuest(int /*questIndex*/, bool /*canOpen*/) {}
    /// `UIQuest::UpdateCellRefresh`.
    virtual void RefreshQuestRows() {}
    /// `UIQuest::Reset`.
    virtual void ResetQuestTab() {}
    /// Lets the quest list scroll again, which the first steps of the tutorial forbid.
    virtual void UnlockQuestScrolling() {}

    /// Sends every soldier row `LevelUpCheckCover`.
    virtual void RefreshSoldierLevelUpCovers() {}
    /// `UISoldier::SoldierActive`.
    virtual bool IsSoldierListShown() { return false; }
    /// `UISoldier::SetActive(true, its current sub-tab)`.
    virtual void RebuildSoldierTab() {}
    /// `UISoldier::UpdateCellRefresh(soldier, subTab)`.
    virtual void RemoveSoldierRow(const SoldierRecord& /*soldier*/, SoldierScrollType /*subTab*/) {}
    /// Whether `UISoldierStatus` is open.
    virtual bool IsSoldierDetailOpen() { return false; }
    /// `UISoldierStatus::SetActive(true, true, soldier)`.
    virtual void OpenSoldierDetail(const SoldierRecord& /*soldier*/) {}
    /// `UISoldierStatus::Refresh(true)`.
    virtual void RefreshSoldierDetail() {}
    /// Closes `UISoldierStatus`, which may be closed already.
    virtual void CloseSoldierDetail() {}
    /// `UISoldierStatus::SetActive_DummySoldier(false)`.
    virtual void HideSoldierDetailModel() {}
    /// `UISoldierRankPopup::SetActive(false)`.
    virtual void CloseSoldierRankPopup() {}
    /// `UINewSoldierPopup::SetActive(true, upgraded, transcended, soldier)`.
    virtual void RevealSoldier(const SoldierRecord& /*soldier*/, bool /*upgraded*/, bool /*transcended*/) {}
    /// `UISoldierBuyPopupPanel::SetActive(true, true, false)`.
    virtual void RefreshSoldierOffers() {}

    /// `UIItem::SetActive(true)`.
    virtual void ReopenItemTab() {}
    /// `UIItem::ScrollSetting`.
    virtual void RebuildItemList() {}
    /// `UIItem::UpdateCellRefresh()`.
    virtual void RefreshItemRows() {}
    /// `UIItem::UpdateCellRefresh(item)`.
    virtual void RemoveItemRow(const std::shared_ptr<ItemCellData>& /*item*/) {}
    /// `UIItemInfoPopup::DataRefresh(false)`.
    virtual void RefreshItemInfo() {}
    /// `UIItemInfoPopup::RefreshGoods` with the player's honor and soul stones.
    virtual void RefreshItemInfoBalances() {}
    /// Closes `UIItemInfoPopup`.
    virtual void CloseItemInfo() {}

    /// `UINewShop::UpdateCellRefresh_1`, `_2` or `_3` for the `Carat`, `Package` or `Gacha` list.
    virtual void RefreshShopRows(ShopTabType /*list*/) {}
    /// `UINewShop::CheckNewGacha`.
    virtual void RefreshGachaBadge() {}
    /// `UINewShop::ForceChangeTab_3`.
    virtual void ShowShopGachaList() {}

    /// `StatSkill` of `UISkill_SpeedUp`, `UISkill_GoldUp` or `UISkill_AtkUp`.
    virtual void ShowBoostRunning(Boost /*boost*/) {}
};

} // namespace ruvenhall
