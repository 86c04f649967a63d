/*
 * Forwards what the player, the battle and the quitting code ask of their ports to the managers of
 * this folder, so that those callers need not know the managers. The three port objects belong to
 * `Services`: its constructor settles the server's address, connects them and registers the
 * components for scene files, and its destructor shuts down the client and then the embedded
 * server.
 */
#include "services/services.h"

#include "battle/ports/battle_services_port.h"
#include "engine/template.h"
#include "platform/links.h"
#include "platform/store.h"
#include "player/player_mgr.h"
#include "player/ports/services_port.h"
#include "runtime/quit_port.h"
#include "services/ad_consent_mgr.h"
#include "services/ad_mgr.h"
#include "services/analytics_mgr.h"
#include "services/billing_mgr.h"
#include "services/client.h"
#include "services/games_service_mgr.h"
#include "services/push_mgr.h"
#include "services/server_locator.h"

namespace ruvenhall {

namespace {

AnalyticsMgr& Events() {
    return AnalyticsMgr::Instance();
}

class PlayerServices : public ServicesPort {
    void Purchase(int num, const std::function<void(bool)>& report) override {
        Store::Get().Purchase(Store::ProductId(num), report);
    }
    std::string ProductName(int num) override { return BillingMgr::GetProductName(num); }

    void ShowRewardAd(const std::function<void()>& closed) override {
        // `closed` runs whatever the ad's result was, so it is no proof of a reward. It is
        // captured by copy because the ad may end after this call has returned and the caller's
        // function is gone.
        AdMgr::Instance().ShowRewardAd([closed](ADRewardState) { closed(); });
    }
    void ShowInterstitial() override {
        AdMgr::Instance().ShowInterstitial();
        // Showing uses the interstitial at hand, so the next one is requested straight away.
        AdMgr::Instance().RequestInterstitial();
    }
    void HideBanner() override { AdMgr::Instance().HideBanner(); }

    // This and the two other reports to `GamesServiceMgr` end in its empty methods, so they have
    // no effect beyond the call.
    void ReportLifetimeHonor(const BigInteger& honor) override {
        GamesServiceMgr::Instance().ReportScore(LeaderBoardType::leaderboard_total_medals, honor);
    }
    void ReportRevivals(int count) override { GamesServiceMgr::Instance().IncrementAchievement(count); }

    void LogSoldierDraw(int rank) override { Events().Gacha_Soldier_Rank(rank); }
    void LogItemDraw(int rank) override { Events().Gacha_Item_Rank(rank); }
    void LogSoldierEnchant(const std::string& rank) override { Events().SoldierEnchant(rank); }
    void LogItemEnchant(const std::string& rank) override { Events().ItemEnchant(rank); }
    void LogCollectionSoldier(const std::string& rank) override { Events().SoulStone_Soldier(rank); }
    void LogCollectionItem(const std::string& rank) override { Events().SoulStone_Item(rank); }
    void LogShopAction(const std::string& action) override { Events().AnalyticsLog_ShopContent(action); }
    void LogRevival(int count) override { Events().RevivalCount(count); }
    // The last branch takes every boost that is neither speed nor gold, so a new kind would be
    // logged as an attack boost until it gets a branch of its own.
    void LogBoost(Boost boost) override {
        if (boost == Boost::Speed)
            Events().AD_Speed_2();
        else if (boost == Boost::Gold)
            Events().AD_Gold_2();
        else
            Events().AD_Atk_2();
    }

    void OpenLink(const std::string& url) override { Links::Open(url); }
    void ShareText(const std::string& chooserTitle, const std::string& title,
                   const std::string& text) override {
        Links::Share(chooserTitle, title, text);
    }
};

class BattleServices : public BattleServicesPort {
    void ReloadAds() override {
        AdMgr::Instance().ReLoadInterstitial_Ad();
        AdMgr::Instance().ReLoadRewardAD();
    }
    void ReportHighStage(int stage) override {
        GamesServiceMgr::Instance().ReportScore(LeaderBoardType::leaderboard_highest_stages, stage);
    }
    void LogStageClear(int stage) override { Events().StageClear(stage); }
    void LogEvent(const std::string& name) override { Events().AnalyticsLog(name); }
};

class QuitServices : public QuitPort {
    void SavePlayer() override { PlayerMgr::Instance().AllSaveBytes(true); }
    void ScheduleHighStageReminders() override { PushMgr::Instance().SendPush_HighStage(); }
};

} // namespace

// Kept behind a pointer, so that the header needs neither these classes nor the ports they answer.
struct Services::Ports {
    PlayerServices player;
    BattleServices battle;
    QuitServices quit;
};

Services::Services(std::string_view server) : m_ports(std::make_unique<Ports>()) {
    // The address comes before the connections, so a malformed one throws while no port is
    // connected yet. It also has to be in place before anything asks for an endpoint, or the
    // embedded server would be started for nothing.
    if (!server.empty())
        ServerLocator::Instance().Use(server);
    m_ports->player.Connect();
    m_ports->battle.Connect();
    m_ports->quit.Connect();
    // The strings are the names that scene files use, so they must match those files, and a scene
    // that uses them can be loaded only after this.
    RegisterComponent<BillingMgr>("BillingMgr");
    RegisterComponent<AdConsentMgr>("AdConsentMgr");
}

Services::~Services() {
    // The client goes first, so that its connection is closed while the embedded server still
    // exists. The ports are members and outlast both calls.
    Client::Instance().Destroy();
    ServerLocator::Instance().StopEmbedded();
}

} // namespace ruvenhall
