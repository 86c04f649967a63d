/*
 * Carries out what a shop entry promises, starting from ShopBuy. An entry that costs money goes
 * through Purchase, which asks the services port for payment and calls Deliver once completion is
 * reported. Draws go to the gacha methods, and the free carat is granted at once or put behind a
 * reward ad. Flags on PlayerMgr are set before the rows that may show them are refreshed.
 */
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

namespace ruvenhall {

namespace {

using namespace ShopNum;

void LogStep(const Product& product, std::string_view step) {
    ServicesPort::Get().LogShopAction(fmt::format("{}_{}", product.name, step));
}

void Deliver(PlayerMgr& player, const Product& product, const ShopCellData& entry) {
    player.MyPaylist.Paylist.push_back(entry.Num);
    ++player.PayCount;
    player.SaveData_Able = true;

    // Ad removal carries no carat or tickets, so it returns before any goods are added.
    if (entry.Num == RemoveAds) {
        player.m_AdFree = true;
        GrowthScreensPort::Get().RefreshShopRows(ShopTabType::Carat);
        RewardScreensPort::Get().PresentProduct(ServicesPort::Get().ProductName(entry.Num));
        return;
    }

    // Carat packs hold 0 tickets, so these sums leave their balance alone; SpecialPackage adds 2
    // soldier and 2 item tickets of rank 3.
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
    // Entries that can be owned once are refused here, before the loading sign or the payment
    // starts.
    if ((entry.Num == OneTimePackage && player.m_OneTImePackageBuy) ||
        (entry.Num == AdFreePackage && player.IsAdFree()))
        return;

    // This must precede the request, because the callback hides the sign again and may run at any
    // time after the call.
    MainScreenPort::Get().ShowSmallLoading(true);
    LogStep(product, "click");
    // The product and the entry are captured as copies, so the callback does not depend on the
    // caller's row; the player is held by reference and must outlive the payment.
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
    // Lowered before the ad starts, or a callback that came early would have its signal wiped out.
    player.RewardAd_isShowEnd = false;
    ServicesPort::Get().ShowRewardAd([&player] { player.RewardAd_isShowEnd = true; });
}

} // namespace

void PlayerMgr::ShopBuy(std::shared_ptr<ShopCellData> data) {
    const int num = data->Num;
    // RankOfEntry gives 0 for a foreign number, which lets the chain fall through. Number 17 is
    // soldier rank 2, hence group 4.
    if (const Product* product = FindProduct(num))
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
    // The next waiting time is set while claims remain; with a limit of 3, the third claim leaves
    // Daily_Free_Time as it was.
    if (++m_daily_free_carat < Constant::Max_Daily_Free_Carat_Count)
        Daily_Free_Time = static_cast<double>(GameTime.AddSeconds(Constant::DailyFreeCaratTimeSec).Ticks());
    GrowthScreensPort::Get().RefreshShopRows(ShopTabType::Carat);
    SetGoods(GoodsType::Carat, SpendType::Plus, carat, false, true);
    RewardScreensPort::Get().PresentReward(UIBoxRewardState::SingleBuyCarat, {.Carat = carat});
    return true;
}

} // namespace ruvenhall
