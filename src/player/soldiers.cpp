/*
 * Changes which soldiers the player owns and how far they have grown: selling, moving, enchanting,
 * grading up, ranking up, buying and rolling offers. Records are shared pointers, and an owned one
 * sits in the squad (`Soldier`) or in storage (`SoldierTeam`). Most actions check first, then pay,
 * then change the records and last refresh the screens, so a refusal leaves the records untouched.
 * Further copies of a kind are counted in HaveSoldier instead of getting records of their own.
 */
#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "player/gacha.h"
#include "player/notices.h"
#include "player/player_mgr.h"
#include "player/ports/growth_screens_port.h"
#include "player/ports/main_screen_port.h"
#include "player/ports/reward_screens_port.h"
#include "player/ports/services_port.h"

#include <fmt/format.h>

namespace ruvenhall {

namespace {

using SoldierRecord = std::shared_ptr<SoldierCellData>;

constexpr int PaidRefillGroup = 1;

GrowthScreensPort& Screens() {
    return GrowthScreensPort::Get();
}

/// The squad or the storage, whichever holds the record. Null, after a toast, when neither does.
RecordList<SoldierCellData>* OwningList(PlayerMgr& player, const SoldierRecord& soldier) {
    // A record without a DB row, such as the placeholder, is refused even if a list holds it.
    for (auto* list : {&player.Soldier, &player.SoldierTeam})
        if (soldier->DB && Contains(*list, soldier))
            return list;
    ShowToast(TextId::SoldierNotOwned);
    return nullptr;
}

// Also serves a new record, for which the erase finds nothing. The argument must not refer to an
// element of the storage list itself, since erasing shifts the elements beneath it; callers pass a
// pointer of their own.
void MoveToSquad(PlayerMgr& player, const SoldierRecord& soldier) {
    soldier->ScrollType = SoldierScrollType::Soldier;
    player.Soldier.push_back(soldier);
    std::erase(player.SoldierTeam, soldier);
}

void MoveToStorage(PlayerMgr& player, const SoldierRecord& soldier) {
    soldier->ScrollType = SoldierScrollType::SoldierStorage;
    player.SoldierTeam.push_back(soldier);
    std::erase(player.Soldier, soldier);
}

void CloseDetailAndBanner() {
    Screens().CloseSoldierDetail();
    ServicesPort::Get().HideBanner();
}

void CloseDetailIfOpen() {
    if (Screens().IsSoldierDetailOpen())
        CloseDetailAndBanner();
}

void FinishUpgrade() {
    Screens().HideSoldierDetailModel();
    Screens().RebuildSoldierTab();
    MainScreenPort::Get().CloseConfirmation();
}

/// Pays for a grade up or a rank up, if the soldier has a step left. A refusal closes the dialog that asked.
bool PayForUpgrade(PlayerMgr& player, const SoldierCellData& soldier, bool stepLeft) {
    // stepLeft is tested first, so a soldier that can go no further is never charged.
    const bool paid = stepLeft && player.SetGoods(GoodsType::Honor, SpendType::Minus, soldier.UpgradePrice());
    if (!paid)
        MainScreenPort::Get().CloseConfirmation();
    return paid;
}

/// Pays for a new soldier, and closes the dialog and the detail screen whether or not the balance sufficed.
bool PayForSoldier(PlayerMgr& player, GoodsType goods, int price) {
    const bool paid = player.SetGoods(goods, SpendType::Minus, price);
    MainScreenPort::Get().CloseConfirmation();
    if (Screens().IsSoldierDetailOpen())
        Screens().CloseSoldierDetail();
    return paid;
}

/// A full set of offers; none when a roll finds no soldier.
RecordList<SoldierCellData> RollOffers(int group) {
    RecordList<SoldierCellData> offers;
    for (int i = 0; i < Constant::HonorGachaCell; ++i) {
        const DBSoldier* kind = RollSoldier(group);
        // One failed roll discards the offers made so far, so callers see a full set or an empty
        // list and can keep the old offers.
        if (!kind)
            return {};
        offers.push_back(std::make_shared<SoldierCellData>(kind));
        offers.back()->Type = GoodsType::Honor;
        offers.back()->ScrollType = SoldierScrollType::SoldierBuy;
    }
    return offers;
}

} // namespace

// A kind already owned gains a copy, and its existing record is returned, wherever it sits. A new
// one starts at level 1 and takes a free squad slot, or goes to storage when the squad is full.
// The record keeps a pointer to `kind`, which must therefore outlive it.
SoldierRecord PlayerMgr::GrantSoldier(const DBSoldier& kind, bool announceStorage) {
    if (SoldierRecord owned = FindSoldier(kind.Index)) {
        ++owned->HaveSoldier;
        return owned;
    }
    auto soldier = std::make_shared<SoldierCellData>(&kind);
    if (Soldier.size() < Constant::MaxSoldierSlot) {
        MoveToSquad(*this, soldier);
    } else {
        MoveToStorage(*this, soldier);
        if (announceStorage)
            ShowToast(TextId::SentToStorage);
    }
    return soldier;
}

void PlayerMgr::RebuildShownSoldierTab() {
    if (IsTabShown(ContentsState::Soldier) && Screens().IsSoldierListShown())
        Screens().RebuildSoldierTab();
}

bool PlayerMgr::SoldierSell(SoldierRecord celldata) {
    auto* list = OwningList(*this, celldata);
    if (!list)
        return false;
    // The squad may not become empty. The last member can still be sold while it has copies,
    // because then a copy goes and the record stays.
    if (list == &Soldier && Soldier.size() == 1 && celldata->HaveSoldier <= 0) {
        MainScreenPort::Get().CloseConfirmation();
        ShowToast(TextId::SquadNeedsOne);
        return false;
    }

    SetGoods(GoodsType::Honor, SpendType::Plus, celldata->DB->BuyHonorPrice());
    // HaveSoldier excludes the record itself, so at 0 the sale removes the record from its list.
    if (celldata->HaveSoldier > 0) {
        --celldata->HaveSoldier;
        Screens().RefreshSoldierDetail();
    } else {
        std::erase(*list, celldata);
        CloseDetailAndBanner();
    }
    Screens().RebuildSoldierTab();
    MainScreenPort::Get().CloseConfirmation();
    ShowToast(TextId::Sold);
    return true;
}

// Switches a soldier between storage and squad. The result is false when the squad is full or
// would be left empty; a record in neither list changes nothing and still gives true.
bool PlayerMgr::SoldierChange(SoldierRecord celldata) {
    if (celldata->DB && Contains(SoldierTeam, celldata)) {
        if (Soldier.size() >= Constant::MaxSoldierSlot) {
            CloseDetailIfOpen();
            ShowToast(TextId::SquadFull);
            return false;
        }
        MoveToSquad(*this, celldata);
        CloseDetailIfOpen();
        // Storage is looked at after the move, so taking its last soldier names the squad list
        // instead.
        Screens().RemoveSoldierRow(
            celldata, SoldierTeam.empty() ? SoldierScrollType::Soldier : SoldierScrollType::SoldierStorage);
    } else if (Contains(Soldier, celldata)) {
        if (Soldier.size() < 2) {
            CloseDetailAndBanner();
            ShowToast(TextId::SquadNeedsOne);
            return false;
        }
        MoveToStorage(*this, celldata);
        CloseDetailIfOpen();
        Screens().RemoveSoldierRow(celldata, SoldierScrollType::Soldier);
    }
    return true;
}

// False means that the enchant limit is reached; a payment that fails still returns true.
bool PlayerMgr::SoldierEnchant(SoldierRecord celldata) {
    if (celldata->Enchant >= Constant::MaxSoldierEnchant)
        return false;
    // The price depends on the current enchant level, so it is taken before the increment.
    if (!SetGoods(GoodsType::Honor, SpendType::Minus, celldata->EnchantPrice()))
        return true;

    ++celldata->Enchant;
    Screens().RefreshSoldierDetail();
    ShowEnchantToast(celldata->Enchant);
    const int rank = celldata->DB->Rank;
    // At the top rank the star count joins the logged text: rank 6 with 3 stars is logged as
    // "6_3".
    const bool starred = rank == Constant::MaxRank && celldata->Transcend > 0;
    ServicesPort::Get().LogSoldierEnchant(starred ? fmt::format("{}_{}", rank, celldata->Transcend)
                                                  : std::to_string(rank));
    return true;
}

bool PlayerMgr::SoldierGradeUp(SoldierRecord celldata) {
    auto* list = OwningList(*this, celldata);
    // The next grade is found before paying; without a row for it, PayForUpgrade refuses and
    // nothing is spent.
    const DBSoldier* next = list ? DBMgr::Get<DBSoldier>(celldata->DB->NextIndex) : nullptr;
    if (!list || !PayForUpgrade(*this, *celldata, next != nullptr))
        return false;

    // With 3 copies, one remains and the record starts over at level 1 without enchant. With fewer
    // than 2, the whole record leaves its list. This comes before the grant so that the freed
    // squad slot can take the new soldier.
    if (celldata->HaveSoldier > 1) {
        celldata->HaveSoldier -= 2;
        celldata->Level = 1;
        celldata->Enchant = 0;
        Screens().RefreshSoldierDetail();
    } else {
        std::erase(*list, celldata);
    }
    const SoldierRecord granted = GrantSoldier(*next, true);
    // Reached when the last squad member was used up and the next kind was already owned in
    // storage, where the grant merely added a copy. Moving that record keeps the squad from being
    // empty.
    if (Soldier.empty())
        MoveToSquad(*this, granted);

    Screens().OpenSoldierDetail(granted);
    Screens().RevealSoldier(granted, true, false);
    Screens().CloseSoldierRankPopup();
    FinishUpgrade();
    return true;
}

bool PlayerMgr::SoldierRankUp(SoldierRecord celldata) {
    const bool starLeft = celldata->Transcend < Constant::MaxSoldierTranscend;
    // UpgradePrice reads the star count, so the payment must come before the increment below.
    if (!OwningList(*this, celldata) || !PayForUpgrade(*this, *celldata, starLeft))
        return true;

    if (celldata->HaveSoldier > 0) {
        --celldata->HaveSoldier;
        Screens().RefreshSoldierDetail();
    }
    ++celldata->Transcend;
    // The level is kept while the enchant starts again. From 1 star with enchant 10 to 2 stars,
    // the addition to the level goes from 6 * 10 + 200 = 260 to 400.
    celldata->Enchant = 0;

    Screens().CloseSoldierRankPopup();
    Screens().OpenSoldierDetail(celldata);
    Screens().RevealSoldier(celldata, true, true);
    FinishUpgrade();
    return true;
}

// The argument is an offer, not an owned soldier: the grant makes or finds a separate record, and
// the offer stays in the list marked as sold. The result is true even when the payment fails.
bool PlayerMgr::SoldierBuyGo(SoldierRecord celldata) {
    if (!PayForSoldier(*this, celldata->Type, celldata->DB->BuyHonorPrice()))
        return true;

    const SoldierRecord granted = GrantSoldier(*celldata->DB, true);
    celldata->SoldOut = true;
    UpdateAchievement(AchievementType::SoldierBuy, 1);
    Screens().RefreshSoldierOffers();
    Screens().RevealSoldier(granted, false, false);
    RebuildShownSoldierTab();
    return true;
}

// The price is in soul stones whatever the record's Type says, and no offer is marked as sold.
bool PlayerMgr::SoldierBuyGoCollection(SoldierRecord celldata) {
    if (!PayForSoldier(*this, GoodsType::SoulStone, celldata->DB->BuySoulStonePrice()))
        return true;

    const SoldierRecord granted = GrantSoldier(*celldata->DB, true);
    UpdateAchievement(AchievementType::SoldierBuy, 1);
    Screens().RevealSoldier(granted, false, false);
    RewardScreensPort::Get().RefreshCollectionRows();
    ServicesPort::Get().LogCollectionSoldier(std::to_string(celldata->DB->Rank));
    RebuildShownSoldierTab();
    return true;
}

bool PlayerMgr::SoldierBuyListChange(bool addsecond) {
    auto offers = RollOffers(addsecond ? Constant::GachaNum_SoldierBuyList_UseCarat : PaidRefillGroup);
    // A failed roll leaves both the present offers and their timer as they were.
    if (offers.empty())
        return false;
    SoldierBuy = std::move(offers);
    // The timer restarts for the `addsecond` refresh alone.
    if (addsecond)
        m_SoldierChangeTime = GameTime.AddSeconds(Constant::SoldierChangeTimeSec);
    return true;
}

bool PlayerMgr::BuySoldierRefill() {
    auto offers = RollOffers(PaidRefillGroup);
    // The roll comes before the payment, so carat is not spent on a set that could not be filled.
    // If the payment fails, the new set is dropped and the old offers stay.
    if (offers.empty() || !SetGoods(GoodsType::Carat, SpendType::Minus, Constant::SoldierChangePriceCarat))
        return false;
    SoldierBuy = std::move(offers);
    return true;
}

} // namespace ruvenhall
