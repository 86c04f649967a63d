#pragma once

#include "foundation/big_integer.h"
#include "player/boost.h"
#include "runtime/port.h"

#include <functional>
#include <string>

namespace ruvenhall {

/// What the player's rules ask of the store, the ads, the games service and the analytics.
class ServicesPort : public Port<ServicesPort> {
public:
    /// Starts the store's purchase of the shop entry `num`, and reports once whether it was completed.
    /// With no store, it is not.
    virtual void Purchase(int /*num*/, const std::function<void(bool completed)>& report) { report(false); }
    /// `BillingMgr::GetProductName(num)`.
    virtual std::string ProductName(int /*num*/) { return {}; }

    /// `AdMgr::ShowRewardAd`; `closed` runs when the ad closes, however it ended.
    virtual void ShowRewardAd(const std::function<void()>& /*closed*/) {}
    /// `AdMgr::ShowInterstitial` without a callback, then `AdMgr::RequestInterstitial`.
    virtual void ShowInterstitial() {}
    /// `AdMgr::HideBanner`.
    virtual void HideBanner() {}

    /// `GamesServiceMgr::ReportScore(leaderboard_total_medals, honor)`.
    virtual void ReportLifetimeHonor(const BigInteger& /*honor*/) {}
    /// `GamesServiceMgr::IncrementAchievement(count)`.
    virtual void ReportRevivals(int /*count*/) {}

    /// `AnalyticsMgr::Gacha_Soldier_Rank1`, `2` or `3`.
    virtual void LogSoldierDraw(int /*rank*/) {}
    /// `AnalyticsMgr::Gacha_Item_Rank1`, `2` or `3`.
    virtual void LogItemDraw(int /*rank*/) {}
    /// `AnalyticsMgr::SoldierEnchant(rank)`.
    virtual void LogSoldierEnchant(const std::string& /*rank*/) {}
    /// `AnalyticsMgr::ItemEnchant(rank)`.
    virtual void LogItemEnchant(const std::string& /*rank*/) {}
    /// `AnalyticsMgr::SoulStone_Soldier(rank)`.
    virtual void LogCollectionSoldier(const std::string& /*rank*/) {}
    /// `AnalyticsMgr::SoulStone_Item(rank)`.
    virtual void LogCollectionItem(const std::string& /*rank*/) {}
    /// `AnalyticsMgr::AD_Speed_2`, `AD_Gold_2` or `AD_Atk_2`.
    virtual void LogBoost(Boost /*boost*/) {}
    /// `AnalyticsMgr::AnalyticsLog_ShopContent(action)`.
    virtual void LogShopAction(const std::string& /*action*/) {}
    /// `AnalyticsMgr::RevivalCount(count)`.
    virtual void LogRevival(int /*count*/) {}

    /// Hands a link to the program of the device that opens it.
    virtual void OpenLink(const std::string& /*url*/) {}
    /// Opens the device's share sheet, headed `chooserTitle`, for a plain text.
    virtual void ShareText(const std::string& /*chooserTitle*/, const std::string& /*title*/,
                           const std::string& /*text*/) {}
};

} // namespace ruvenhall
