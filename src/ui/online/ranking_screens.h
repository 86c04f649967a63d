#pragma once

#include "player/ports/ranking_port.h"
#include "services/online_port.h"

namespace ruvenhall {

/// Answers the player's rules with the ranking's flows.
class RankingScreens : public RankingPort {
public:
    void CacheBestSoldier() override;
    void UploadRank() override;
    void CheckVersionThenUploadRank() override;
    void DropCachedRankList() override;
};

/// Hands what the ranking client and the games service report to the flows that wait for it.
class OnlineScreens : public OnlinePort {
public:
    void ServerConnected() override;
    void NicknameAnswered(const ResponseInputData_v32& reply) override;
    void RankListAnswered(const ResponseRankListData_v32& reply) override;
    void VersionAnswered(const ResponseCheckServerVersion_v32& reply) override;
    void ShowLoadedGame() override;
};

/// Lets scene files use this folder's rows and other components.
void RegisterOnlineComponents();

} // namespace ruvenhall
