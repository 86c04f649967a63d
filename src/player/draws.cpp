/*
 * Draws soldiers and items for tickets or carats. Both draws take the same steps: roll, pay, log,
 * add the soul stone bonus, grant the prize and present it. A failed roll or payment ends the draw
 * before anything is given. Rank 0 marks a group outside the ranked draws, which has no tickets
 * and is not logged.
 */
#include "player/gacha.h"
#include "player/player_mgr.h"
#include "player/ports/growth_screens_port.h"
#include "player/ports/reward_screens_port.h"
#include "player/ports/services_port.h"
#include "player/shop_entries.h"

namespace ruvenhall {

namespace {

bool Pay(PlayerMgr& player, std::array<int, 3>& tickets, int rank, int carat) {
    // Ranks count from 1 and the array from 0, so rank 2 uses `tickets[1]`. A ticket covers the
    // whole price; carats are asked for only when none is left.
    if (rank == 0 || tickets[rank - 1] <= 0)
        return player.SetGoods(GoodsType::Carat, SpendType::Minus, carat);
    --tickets[rank - 1];
    return true;
}

void Present(PlayerMgr& player, UIBoxRewardState state, const RewardInfo& reward) {
    RewardScreensPort::Get().PresentReward(state, reward);
    GrowthScreensPort::Get().RefreshGachaBadge();
    GrowthScreensPort::Get().RefreshShopRows(ShopTabType::Gacha);
    player.SaveData_Able = true;
}

} // namespace

// Both draws roll before they take payment, so that a gap in the tables costs the player nothing.

void PlayerMgr::RewardSoldierGacha(int boxgroupnum, int spendcarat) {
    const int rank = SoldierDraws.Rank(boxgroupnum);
    const DBSoldier* soldier = RollSoldier(boxgroupnum);
    // The order of the two tests matters: `Pay` takes the ticket or carats as it runs, so it must
    // not be reached without a prize.
    if (!soldier || !Pay(*this, soldierTickets, rank, spendcarat))
        return;
    if (rank != 0)
        ServicesPort::Get().LogSoldierDraw(rank);

    const int bonus = SoldierDraws.Bonus(rank);
    SetGoods(GoodsType::SoulStone, SpendType::Plus, bonus);
    RewardSoldierGacha_LastStep_1(soldier->Index);
    // For a draw, the `Honor` field carries the soul stone bonus.
    Present(*this, UIBoxRewardState::SoldierGacha_Start,
            {.BoxIndex = boxgroupnum, .Honor = bonus, .SoldierIndex = soldier->Index});
}

void PlayerMgr::RewardItemGacha(int boxgroupnum, int spendcarat) {
    const int rank = ItemDraws.Rank(boxgroupnum);
    const DBItem* item = RollItem(boxgroupnum);
    if (!item || !Pay(*this, itemTickets, rank, spendcarat))
        return;
    if (rank != 0)
        ServicesPort::Get().LogItemDraw(rank);

    const int bonus = ItemDraws.Bonus(rank);
    SetGoods(GoodsType::SoulStone, SpendType::Plus, bonus);
    AddEquip(item->Index);
    Present(*this, UIBoxRewardState::ItemGacha_Start,
            {.BoxIndex = boxgroupnum, .Honor = bonus, .ItemIndex = item->Index});
}

bool PlayerMgr::RewardSoldierGacha_LastStep_1(int gachaindex) {
    // False only when the index names no soldier in the tables.
    const DBSoldier* kind = GachaSoldier(gachaindex);
    if (kind)
        GrantSoldier(*kind, false);
    return kind != nullptr;
}

bool PlayerMgr::RewardSoldierGacha_LastStep_2(int gachaindex) {
    if (!GachaSoldier(gachaindex))
        return false;
    // Grants nothing, only reveals what the player already has, so `RewardSoldierGacha_LastStep_1`
    // has to come first. A known soldier whom the player lacks still gives true.
    if (const auto soldier = FindSoldier(gachaindex))
        GrowthScreensPort::Get().RevealSoldier(soldier, false, false);
    RebuildShownSoldierTab();
    return true;
}

} // namespace ruvenhall
