#pragma once

#include "runtime/port.h"

#include <string>

namespace ruvenhall {

/// What the stage cycle reports to the ads, the games service and the analytics.
class BattleServicesPort : public Port<BattleServicesPort> {
public:
    /// `AdMgr::ReLoadInterstitial_Ad`, then `AdMgr::ReLoadRewardAD`.
    virtual void ReloadAds() {}
    /// `GamesServiceMgr::ReportScore(leaderboard_highest_stages, stage)`.
    virtual void ReportHighStage(int /*stage*/) {}
    /// `AnalyticsMgr::StageClear(stage)`.
    virtual void LogStageClear(int /*stage*/) {}
    /// `AnalyticsMgr::AnalyticsLog(name)`.
    virtual void LogEvent(const std::string& /*name*/) {}
};

} // namespace ruvenhall
