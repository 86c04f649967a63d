/*
 * Passes calls from two ports on to UIMgr, which holds the ranking state. RankingScreens turns
 * requests into UIMgr calls or clears the cached rank list. The OnlineScreens methods here record
 * each answer as a raised flag, with a data pointer where there is a reply, and start no flow
 * themselves.
 */
#include "ui/online/ranking_screens.h"

#include "engine/template.h"
#include "ui/main/ui_mgr.h"
#include "ui/online/flag_cell.h"
#include "ui/online/rank_cell.h"

namespace ruvenhall {

void RegisterOnlineComponents() {
    RegisterComponent<FlagCell>("FlagCell");
    RegisterComponent<RankCell>("RankCell");
}

void RankingScreens::CacheBestSoldier() {
    UIMgr::Instance().SaveBestSoldier();
}

void RankingScreens::UploadRank() {
    UIMgr::Instance().Check_SendServer_RequestReflashRankList();
}

void RankingScreens::CheckVersionThenUploadRank() {
    UIMgr::Instance().Cehck_SendServer_RequestCheckServerVersion(
        Server_ConnectType::VersionCheck_SendReflashData);
}

void RankingScreens::DropCachedRankList() {
    UIMgr::Instance().m_Receive_SendServer_RequestRankList_Data = nullptr;
}

void OnlineScreens::ServerConnected() {
    UIMgr::Instance().m_Receive_ConnectServer = true;
}

void OnlineScreens::NicknameAnswered(const ResponseInputData_v32& reply) {
    // Only the address is kept, so the reply has to stay alive for as long as it is read through
    // UIMgr. The pointer is set before the flag, so that code which sees the flag finds the data
    // in place.
    UIMgr::Instance().m_Receive_SendServer_CreateNickname_Data = &reply;
    UIMgr::Instance().m_Receive_SendServer_CreateNickname = true;
}

void OnlineScreens::RankListAnswered(const ResponseRankListData_v32& reply) {
    UIMgr::Instance().m_Receive_SendServer_RequestRankList_Data = &reply;
    UIMgr::Instance().m_Receive_SendServer_RequestRankList = true;
}

void OnlineScreens::VersionAnswered(const ResponseCheckServerVersion_v32& reply) {
    UIMgr::Instance().m_Receive_SendServer_CheckServerVersion_Data = &reply;
    UIMgr::Instance().m_Receive_SendServer_CheckServerVersion = true;
}

} // namespace ruvenhall
