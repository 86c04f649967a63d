#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "player/notices.h"
#include "player/player_mgr.h"
#include "player/ports/growth_screens_port.h"
#include "player/ports/main_screen_port.h"
#include "player/ports/reward_screens_port.h"
#include "player/ports/services_port.h"
#include "player/shop_entries.h"

#include <fmt/format.h>

#include <algorithm>

namespace ruvenhall {

namespace {

using namespace ShopNum;

/// An entry that costs money.
struct Product {
    int num;
    /// What its analytics events begin with.
    std::string_view name;
    /// It comes with this many soldier tickets and as many item tickets, of this rank.
    int tickets = 0;
    int ticketRank = 1;
};

constexpr std::array<Product, 11> Products{{
    {RemoveAds, "removeads"},
    {7, "jewel_300"},
    {8, "jewel_550"},
    {9, "jewel_1200"},
    {10, "jewel_3900"},
    {11, "jewel_7000"},
    {12, "jewel_17000"},
    {NormalPackage, "package_normal", 2, 2},
    {SpecialPackage, "package_special", 2, 3},
    {OneTimePackage, "package_OneTime", 1, 3},
    {AdFreePackage, "package_AdFree", 1, 2},
}};

void LogStep(const Product& product, std::string_view step) {
    ServicesPort::Get().LogShopAction(fmt::format("{}_{}", product.name, step));
}

void Deliver(PlayerMgr& player, const Product& product, const ShopCellData& entry) {
    player.MyPaylist.Paylist.push_back(entry.Num);
    ++player.PayCount;
    player.SaveData_Able = true;

    if (entry.Num == RemoveAds) {
        player.m_AdFree = true;
        GrowthScreensPort::Get().RefreshShopRows(ShopTabType::Carat);
        RewardScreensPort::Get().PresentProduct(ServicesPort::Get().ProductName(entry.Num));
        return;
    }

    player.SoldierTicket(product.ticketRank) += product.tickets;
    player.ItemTicket(product.ticketRank) += product.tickets;
    if (entry.Num == OneTimePackage)
        player.m_OneTImePackageBuy = true;
    if (entry.Num == AdFreePackage)
        player.m_AdFreePackageBuy = true;
    // The popup shows the carat as it closes.
    player.SetGoods(GoodsType::Carat, SpendType::Plus, entry.BuyGoodsValue, false, false);
    if (entry.Num == OneTimePackage || entry.Num == AdFreePackage)
        GrowthScreensPort::Get().RefreshShopRows(ShopTabType::Package);
    RewardScreensPort::Get().PresentPurchase(entry.Num, entry.SpriteNum, entry.BuyGoodsValue);
}

void Purchase(PlayerMgr& player, const Product& product, const ShopCellData& entry) {
    if ((entry.Num == OneTimePackage && player.m_OneTImePackageBuy) ||
        (entry.Num == AdFreePackage && player.IsAdFree()))
        return;

    MainScreenPort::Get().ShowSmallLoading(true);
    LogStep(product, "click");
    ServicesPort::Get().Purchase(entry.Num, [&player, product, entry](bool completed) {
        MainScreenPort::Get().ShowSmallLoading(false);
        LogStep(product, completed ? "complete" : "cancle");
        if (completed)
            Deliver(player, product, entry);
        else
            MainScreenPort::Get().ShowMessage(DBMgr::GetText(TextId::PurchaseFailed));
    });
}

void ClaimDailyFreeCarat(PlayerMgr& player, std::shared_ptr<ShopCellData> entry) {
    if (player.IsAdFree()) {
        player.SetDailyFreeCarat();
        player.UpdateAchievement(AchievementType::WatchAD, 1);
        return;
    }
    player.AdsType = AdsRewardType::ShopFreeCarat;
    player.AdsObject = std::move(entry);
    player.RewardAd_isShowEnd = false;
    ServicesPort::Get().ShowRewardAd([&player] { player.RewardAd_isShowEnd = true; });
}

} // namespace

void PlayerMgr::ShopBuy(std::shared_ptr<ShopCellData> data) {
    const int num = data->Num;
    if (const auto product = std::ranges::find(Products, num, &Product::num); product != Products.end())
        Purchase(*this, *product, *data);
    else if (const int soldierRank = SoldierDraws.RankOfEntry(num))
        RewardSoldierGacha(SoldierDraws.Group(soldierRank), data->BuyGoodsValue);
    else if (const int itemRank = ItemDraws.RankOfEntry(num))
        RewardItemGacha(ItemDraws.Group(itemRank), data->BuyGoodsValue);
    else if (num == DailyFreeCarat)
        ClaimDailyFreeCarat(*this, std::move(data));
}

bool PlayerMgr::SetDailyFreeCarat() {
    constexpr int carat = Constant::Max_Daily_Free_Carat_Amount;
    if (++m_daily_free_carat < Constant::Max_Daily_Free_Carat_Count)
        Daily_Free_Time = static_cast<double>(GameTime.AddSeconds(Constant::DailyFreeCaratTimeSec).Ticks());
    GrowthScreensPort::Get().RefreshShopRows(ShopTabType::Carat);
    SetGoods(GoodsType::Carat, SpendType::Plus, carat, false, true);
    RewardScreensPort::Get().PresentReward(UIBoxRewardState::SingleBuyCarat, {.Carat = carat});
    return true;
}

} // namespace ruvenhall
