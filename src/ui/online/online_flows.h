#pragma once

#include "engine/routine.h"
#include "foundation/enums.h"
#include "player/soldier_cell_data.h"

#include <functional>
#include <string>

namespace ruvenhall {

struct PlayerSummary;
struct ResponseCheckServerVersion_v32;
struct ResponseInputData_v32;
struct ResponseRankListData_v32;

/// The part of `UIMgr` that talks to the ranking server and the cloud.
///
/// Every flow is connect-or-send: its request goes out at once on an open connection, and otherwise as soon
/// as one has been made. Each wait ends after ten seconds with a toast, and nothing is tried again.
class OnlineFlows {
public:
    // The ranking: ranking_flows.cpp

    /// What the ranking's button does.
    void OpenRanking();
    /// Asks whether the server accepts this version, and then goes on as `connecttype` says.
    void Cehck_SendServer_RequestCheckServerVersion(Server_ConnectType connecttype);
    /// Registers `m_SendServer_TempNickname`, and goes on to the rank list.
    void Check_SendServer_CreateNickname();
    void Check_SendServer_RequestRankList();
    /// Uploads the player's summary, without an overlay and without waiting for the reply.
    void Check_SendServer_RequestReflashRankList();
    /// Notes the squad as it is, since a revival resets it before the upload goes out. The rank list
    /// reports the same notes.
    void SaveBestSoldier();

    /// The squad's strongest soldier, the earlier of two equals; an empty record for an empty squad.
    static SoldierCellData GetMyBestSoldier();
    /// The keys of the squad's soldiers, joined by commas.
    static std::string GetMySoldierList();
    /// The summed levels of the items of this rank whose skill strengthens the whole squad.
    static int GetItemHighLevel(int rank);

    // The cloud: cloud_flows.cpp

    /// Starts a cloud save (1) or a cloud load (2). Both begin with the version check.
    void check_server(int saveloadtype);
    /// What the player's yes to the cloud's summary does.
    static void LastLoad();
    static void LastSave();

    std::string m_SendServer_TempNickname;

    /// Set by the client. A reply is the client's own object, which lasts for the run.
    bool m_Receive_ConnectServer = false;
    bool m_Receive_SendServer_CheckServerVersion = false;
    bool m_Receive_SendServer_CreateNickname = false;
    bool m_Receive_SendServer_RequestRankList = false;
    const ResponseCheckServerVersion_v32* m_Receive_SendServer_CheckServerVersion_Data = nullptr;
    const ResponseInputData_v32* m_Receive_SendServer_CreateNickname_Data = nullptr;
    /// This one is also the rank list that the screen shows, until the server's time for it has passed.
    const ResponseRankListData_v32* m_Receive_SendServer_RequestRankList_Data = nullptr;

private:
    static void ShowOverlay(bool shown);
    static void HideOverlay();
    static void StartFlow(Routine routine);
    void ConnectOrSend(Server_ConnectType type);
    void Proceed(Server_ConnectType type);
    void RequestRankListIfAccepted();

    void SendServer_CheckServerVersion();
    void SendServer_CreateNickname();
    void SendServer_RequestRankList();
    void SendServer_RequestReflashRankList() const;
    /// `Summarise`, with the squad as `SaveBestSoldier` noted it.
    void SummariseSaved(PlayerSummary& request) const;

    /// Counts `*timer` up by the frame time until `arrived` holds or more than `limit` seconds have passed,
    /// running `gaveUp` at that moment, and then waits 0.05 s more. The caller sets `*timer` back to 0.
    static Routine AwaitWithin(std::function<bool()> arrived, float* timer, float limit, void (*gaveUp)());
    /// Waits ten seconds at the most for `received` to be set, on a timer that starts at 0.
    static Routine AwaitReply(const bool* received, float* timer);
    Routine Process_Connect_Server();
    Routine Process_Check_SendServer_CheckServerVersion();
    Routine Process_Check_SendServer_CreateNickname();
    Routine Process_Check_SendServer_RequestRankList();
    static void RankListAnswered(const ResponseRankListData_v32& reply);

    static void StartLoadCloud() { ReadCloudThen(Process_LoadCloud); }
    static void StartSaveCloud() { ReadCloudThen(Process_LoadCloud_Save); }
    static void ReadCloudThen(Routine (*process)());
    static Routine Process_LoadCloud();
    static Routine Process_LoadCloud_Save();
    /// How long the cloud's copy has been waited for. A routine that starts sets it back to 0, also for one
    /// that is waiting already.
    static inline float m_loadcloudtime = 0;

    /// What follows once the connection is made, or the version accepted.
    Server_ConnectType m_Server_ConnectType = Server_ConnectType::None;

    /// The seconds that each wait has lasted. The nickname's and the rank list's never overlap, and share
    /// one.
    float m_SendServer_ConnectServertime = 0;
    float m_SendServer_CreateNicknametime = 0;
    float m_SendServer_CheckServerVersiontime = 0;

    /// The squad as `SaveBestSoldier` found it; empty until the first revival of the run.
    SoldierCellData m_RequestReflashRankList_BestSoldierdata;
    int m_RequestReflashRankList_BestSoldierdata_Level = 0;
    int m_RequestReflashRankList_BestSoldierdata_Transcend = 0;
    int m_RequestReflashRankList_BestSoldierdata_Enchant = 0;
    std::string m_RequestReflashRankList_MySoldierlist;
};

} // namespace ruvenhall
