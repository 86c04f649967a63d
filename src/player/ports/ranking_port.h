#pragma once

#include "runtime/port.h"

namespace ruvenhall {

/// What the player's rules ask of the ranking flows.
class RankingPort : public Port<RankingPort> {
public:
    /// `UIMgr::SaveBestSoldier`.
    virtual void CacheBestSoldier() {}
    /// `UIMgr::Check_SendServer_RequestReflashRankList`.
    virtual void UploadRank() {}
    /// `UIMgr::Cehck_SendServer_RequestCheckServerVersion(VersionCheck_SendReflashData)`.
    virtual void CheckVersionThenUploadRank() {}
    /// Drops `UIMgr::m_Receive_SendServer_RequestRankList_Data`.
    virtual void DropCachedRankList() {}
};

} // namespace ruvenhall
