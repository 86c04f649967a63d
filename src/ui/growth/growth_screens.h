/*
 * Declares the implementation of GrowthScreensPort, through which the player's rules reach the
 * growth screens without including any of them. The class has no fields, so it makes no difference
 * which instance a caller holds. Most methods are commands, and two are questions that return a
 * bool.
 */
#pragma once

#include "player/ports/growth_screens_port.h"

namespace ruvenhall {

/// Answers the player's rules with the five tabs, their popups and the boost buttons.
class GrowthScreens : public GrowthScreensPort {
public:
    // RefreshOpenedQuest and RefreshClosedQuest address the rows of one quest, while the other
    // calls of this group concern the whole tab.
    void RefreshAutoQuestCover(GoodsType goods) override;
    void RefreshQuestGoldSprites() override;
    void RefreshOpenedQuest(int questIndex) override;
    void RefreshClosedQuest(int questIndex, bool canOpen) override;
    void RefreshQuestRows() override;
    void ResetQuestTab() override;
    void UnlockQuestScrolling() override;

    void ReopenItemTab() override;
    void RebuildItemList() override;
    void RefreshItemRows() override;
    void RemoveItemRow(const std::shared_ptr<ItemCellData>& item) override;
    void RefreshItemInfo() override;
    void RefreshItemInfoBalances() override;
    void CloseItemInfo() override;

    void RefreshShopRows(ShopTabType list) override;
    void RefreshGachaBadge() override;
    void ShowShopGachaList() override;
    // Boost buttons belong to no tab and are reached through UIMgr directly.
    void ShowBoostRunning(Boost boost) override;

    void RefreshSoldierLevelUpCovers() override;
    // This and IsSoldierDetailOpen only read a screen's state and change nothing.
    bool IsSoldierListShown() override;
    void RebuildSoldierTab() override;
    void RemoveSoldierRow(const SoldierRecord& soldier, SoldierScrollType subTab) override;
    bool IsSoldierDetailOpen() override;
    void OpenSoldierDetail(const SoldierRecord& soldier) override;
    void RefreshSoldierDetail() override;
    void CloseSoldierDetail() override;
    void HideSoldierDetailModel() override;
    void CloseSoldierRankPopup() override;
    void RevealSoldier(const SoldierRecord& soldier, bool upgraded, bool transcended) override;
    void RefreshSoldierOffers() override;
};

/// Lets scene files use this folder's rows and other components.
void RegisterGrowthComponents();

} // namespace ruvenhall
