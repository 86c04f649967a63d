/*
 * Runs the talk with the ranking server as a chain of requests and waiting routines.
 * `ConnectOrSend` makes a connection if there is none, `Proceed` picks the request for a type, and
 * the `Process_` routine of that request waits for a flag and reads the reply. An accepted version
 * check leads back into `Proceed` with its follow-up. The flows share `m_Server_ConnectType`,
 * which carries the goal across a wait.
 */
#include "engine/device.h"
#include "foundation/db_mgr.h"
#include "player/notices.h"
#include "player/player_mgr.h"
#include "protocol/ranking_messages.h"
#include "services/ad_mgr.h"
#include "services/client.h"
#include "ui/common/ui_one_popup.h"
#include "ui/common/ui_small_loading.h"
#include "ui/main/ui_mgr.h"
#include "ui/online/ranking_summary.h"
#include "ui/online/ui_rank_create_popup.h"
#include "ui/online/ui_rank_list_panel.h"
#include "widgets/label.h"

#include <functional>

namespace ruvenhall {

namespace {

constexpr float ReplySeconds = 10;

constexpr std::string_view Blocked = "1000000976";
constexpr std::string_view NoAnswer = "1000000977";
constexpr std::string_view NicknameTaken = "1000000984";
constexpr std::string_view NotRegistered = "1000000986";
constexpr std::string_view VersionTooLow = "1000000991";
constexpr std::string_view RecordRefused = "1000000993";

// Tests a range, so it relies on the version checks standing side by side in the enum, with these
// two at the ends.
bool IsVersionCheck(Server_ConnectType type) {
    return type >= Server_ConnectType::VersionCheck_CreateNickname &&
           type <= Server_ConnectType::VersionCheck_LoadData;
}

/// The request that a version check of this type leads to once the server has accepted the version.
Server_ConnectType AfterVersionCheck(Server_ConnectType type) {
    using enum Server_ConnectType;
    switch (type) {
    case VersionCheck_CreateNickname:
        return CreateNickname;
    case VersionCheck_SendReflashData:
        return SendReflashData;
    case VersionCheck_RequestRankList:
        return RequestRankList;
    case VersionCheck_SaveData:
        return SaveData;
    case VersionCheck_LoadData:
        return LoadData;
    // `Proceed` does nothing for `None`, so a type without a follow-up ends the flow here.
    default:
        return None;
    }
}

/// An upload goes on behind the player's back.
bool IsUpload(Server_ConnectType type) {
    return type == Server_ConnectType::SendReflashData ||
           type == Server_ConnectType::VersionCheck_SendReflashData;
}

void DemandUpdate() {
    UIMgr::Instance().OnePopup->SetActive(true, DBMgr::GetText(VersionTooLow), {},
                                          UiYesNoPopupType::ApplicationQuit_Version);
}

/// Tells the player of a refusal that both the registration and the list can meet. False for any other code.
bool ReportRefusal(ErrorCode code) {
    switch (code) {
    case ErrorCode::BlockData:
        ShowToast(Blocked);
        // From now on `OpenRanking` stops at the toast. The other refusals leave this flag alone.
        PlayerMgr::Instance().RankBlock = true;
        return true;
    case ErrorCode::BlockData2:
        ShowToast(RecordRefused);
        return true;
    case ErrorCode::LowVersion:
        ShowToast(VersionTooLow);
        return true;
    case ErrorCode::LowVersion2:
        DemandUpdate();
        return true;
    default:
        return false;
    }
}

void ShowRankList() {
    UIMgr::Instance().RankList->SetActive(true);
    UIMgr::OpenBanner();
}

// Refreshes the main screen along with the stored name, because `OpenRanking` reads the label to
// decide whether the player has a name.
void SetNickname(std::string nickname, DateTime given) {
    PlayerMgr::Instance().RankingNickname = std::move(nickname);
    PlayerMgr::Instance().RankingNicknameTime = given;
    UIMgr::Instance().ChangeNickName();
}

} // namespace

void OnlineFlows::ShowOverlay(bool shown) {
    UIMgr::Instance().SmallLoading->SetActive(shown);
}

// Gives `AwaitWithin` a plain function without parameters to call when the time is up.
void OnlineFlows::HideOverlay() {
    ShowOverlay(false);
}

void OnlineFlows::StartFlow(Routine routine) {
    StartRoutine(UIMgr::Instance().Owner(), std::move(routine));
}

// The order of the tests decides the outcome. A block wins over everything; a player without a
// name needs a stage on record before the registration opens. A named player sees the list in
// memory while the game time is not past `NextChangeTime`, that moment included, and otherwise a
// new one is asked for.
void OnlineFlows::OpenRanking() {
    const PlayerMgr& player = PlayerMgr::Instance();
    const ResponseRankListData_v32* cached = m_Receive_SendServer_RequestRankList_Data;
    // The nickname that the main screen shows is the one that counts.
    const bool named = !UIMgr::Instance().NickName_Label->text.empty();
    if (player.RankBlock) {
        ShowToast(Blocked);
    } else if (!named && player.LastHighStage == 0) {
        ShowToast(NotRegistered);
    } else if (!named) {
        UIMgr::Instance().RankCreate->SetActive(true);
        UIMgr::OpenBanner();
    } else if (cached && player.GameTime <= cached->RankDataInfo.NextChangeTime) {
        ShowRankList();
    } else {
        RequestRankListIfAccepted();
    }
}

void OnlineFlows::RequestRankListIfAccepted() {
    // 0 stands for no verdict yet, so the version is checked first. 1 is set when the server
    // accepts it, and the list is asked for directly. After a `LowVersion` reply it is 2, and no
    // request goes out.
    const int verdict = PlayerMgr::Instance().Connected_Server;
    if (verdict == 0)
        Cehck_SendServer_RequestCheckServerVersion(Server_ConnectType::VersionCheck_RequestRankList);
    else if (verdict == 1)
        Check_SendServer_RequestRankList();
}

void OnlineFlows::Cehck_SendServer_RequestCheckServerVersion(Server_ConnectType connecttype) {
    ConnectOrSend(connecttype);
}

void OnlineFlows::Check_SendServer_CreateNickname() {
    ConnectOrSend(Server_ConnectType::CreateNickname);
}

void OnlineFlows::Check_SendServer_RequestRankList() {
    ConnectOrSend(Server_ConnectType::RequestRankList);
}

void OnlineFlows::Check_SendServer_RequestReflashRankList() {
    ConnectOrSend(Server_ConnectType::SendReflashData);
}

// An upload shows no overlay, so a failed connection does not disturb the player. On a closed
// connection the type is kept, and `Process_Connect_Server` hands it to `Proceed` once the client
// reports success.
void OnlineFlows::ConnectOrSend(Server_ConnectType type) {
    if (!IsUpload(type))
        ShowOverlay(true);
    Client& client = Client::Instance();
    if (client.CheckConnect()) {
        // Only the version check has a follow-up to remember.
        if (IsVersionCheck(type))
            m_Server_ConnectType = type;
        return Proceed(type);
    }

    if (client.CheckFirstConnect())
        client.ReConnect();
    else
        client.Start();
    // A flag left over from an earlier connection would end the new wait at once.
    m_Receive_ConnectServer = false;
    m_Server_ConnectType = type;
    StartFlow(Process_Connect_Server());
}

// A version check comes through here twice. For `VersionCheck_LoadData` the first pass sends the
// check; when the version is accepted, `AfterVersionCheck` gives `LoadData`, and the second pass
// starts the cloud load.
void OnlineFlows::Proceed(Server_ConnectType type) {
    if (IsVersionCheck(type))
        return SendServer_CheckServerVersion();
    switch (type) {
    case Server_ConnectType::CreateNickname:
        return SendServer_CreateNickname();
    case Server_ConnectType::SendReflashData:
        return SendServer_RequestReflashRankList();
    case Server_ConnectType::RequestRankList:
        return SendServer_RequestRankList();
    case Server_ConnectType::SaveData:
        return StartSaveCloud();
    case Server_ConnectType::LoadData:
        return StartLoadCloud();
    default:
        return;
    }
}

void OnlineFlows::SendServer_CheckServerVersion() {
    // Cleared before the request goes out, so that the flag can only stand for a reply to this
    // request or a later one.
    m_Receive_SendServer_CheckServerVersion = false;
    Client::Instance().SendReliableOrdered(RequestCheckServerVersionData_v32{});
    StartFlow(Process_Check_SendServer_CheckServerVersion());
}

void OnlineFlows::SendServer_CreateNickname() {
    // Shown again, since the wait for the connection has hidden it by the time this runs.
    ShowOverlay(true);
    m_Receive_SendServer_CreateNickname = false;
    RequestRankData_v32 request;
    Summarise(request);
    // A registration reports the squad as it stands now, unlike the list and the upload, which go
    // through `SummariseSaved`.
    const SoldierCellData best = GetMyBestSoldier();
    request.HighSoldierLevel = best.Level;
    request.HighSoldierTranscend = best.Transcend;
    request.HighSoldierEnchant = best.Enchant;
    request.SoldeirList = GetMySoldierList();
    request.NickName = m_SendServer_TempNickname;
    Client::Instance().SendReliableOrdered(request);
    StartFlow(Process_Check_SendServer_CreateNickname());
}

void OnlineFlows::SendServer_RequestRankList() {
    ShowOverlay(true);
    m_Receive_SendServer_RequestRankList = false;
    RequestRankListData_v32 request;
    SummariseSaved(request);
    Client::Instance().SendReliableOrdered(request);
    StartFlow(Process_Check_SendServer_RequestRankList());
}

void OnlineFlows::SendServer_RequestReflashRankList() const {
    RequestReflashRankData_v32 request;
    SummariseSaved(request);
    Client::Instance().SendReliableOrdered(request);
}

void OnlineFlows::SummariseSaved(PlayerSummary& request) const {
    Summarise(request);
    // Until `SaveBestSoldier` has run, these are zeros and the list is empty.
    request.HighSoldierLevel = m_RequestReflashRankList_BestSoldierdata_Level;
    request.HighSoldierTranscend = m_RequestReflashRankList_BestSoldierdata_Transcend;
    request.HighSoldierEnchant = m_RequestReflashRankList_BestSoldierdata_Enchant;
    request.SoldeirList = m_RequestReflashRankList_MySoldierlist;
}

// Tests before it counts, so something that is already there costs no frame. The limit itself is
// still allowed: with frames of 0.5 s and a limit of 10, the twentieth pass reaches 10.0 and waits
// on, and the twenty-first gives up at 10.5. The routine does not report which way it ended, so
// callers test their condition again.
Routine OnlineFlows::AwaitWithin(std::function<bool()> arrived, float* timer, float limit, void (*gaveUp)()) {
    while (!arrived()) {
        *timer += Time::Delta();
        if (*timer > limit) {
            if (gaveUp)
                gaveUp();
            break;
        }
        co_await NextFrame();
    }
    // Also runs after a timeout, so a reply that lands within this moment still counts for a
    // caller that looks at its flag.
    co_await Seconds(0.05f);
}

// Keeps both pointers across frames, so they must outlive the wait; the callers pass members of
// the flows object.
Routine OnlineFlows::AwaitReply(const bool* received, float* timer) {
    *timer = 0;
    const std::function<bool()> arrived = [received] { return *received; };
    co_await AwaitWithin(arrived, timer, ReplySeconds, HideOverlay);
    // Covers the case of a reply in time, where `HideOverlay` has not been called.
    ShowOverlay(false);
}

Routine OnlineFlows::Process_Connect_Server() {
    co_await AwaitReply(&m_Receive_ConnectServer, &m_SendServer_ConnectServertime);
    // Reads the goal only after the wait. A failed upload ends without a word, as the player never
    // asked for it.
    if (m_Receive_ConnectServer)
        Proceed(m_Server_ConnectType);
    else if (!IsUpload(m_Server_ConnectType))
        ShowToast(NoAnswer);
}

Routine OnlineFlows::Process_Check_SendServer_CheckServerVersion() {
    co_await AwaitReply(&m_Receive_SendServer_CheckServerVersion, &m_SendServer_CheckServerVersiontime);
    if (!m_Receive_SendServer_CheckServerVersion) {
        ShowToast(NoAnswer);
        Client::Instance().Stop();
        co_return;
    }

    const ErrorCode code = m_Receive_SendServer_CheckServerVersion_Data->ErrorCode;
    if (code == ErrorCode::Success) {
        // Lets later calls of `RequestRankListIfAccepted` skip the version check.
        PlayerMgr::Instance().Connected_Server = 1;
        // The client is not stopped on this path, because the follow-up may send its request over
        // the same connection.
        Proceed(AfterVersionCheck(m_Server_ConnectType));
    } else if (code == ErrorCode::LowVersion || code == ErrorCode::LowVersion2) {
        // Only `LowVersion` is remembered; after `LowVersion2` the verdict stays as it was, and a
        // later request may check again.
        if (code == ErrorCode::LowVersion)
            PlayerMgr::Instance().Connected_Server = 2;
        if (!IsUpload(m_Server_ConnectType))
            DemandUpdate();
        Client::Instance().Stop();
    }
}

Routine OnlineFlows::Process_Check_SendServer_CreateNickname() {
    co_await AwaitReply(&m_Receive_SendServer_CreateNickname, &m_SendServer_CreateNicknametime);
    // The reply can still be read below, since it belongs to the client and outlasts the
    // connection. A rank list asked for after a success goes through `ConnectOrSend`, which
    // connects again if need be.
    Client::Instance().Stop();
    if (!m_Receive_SendServer_CreateNickname) {
        ShowToast(NoAnswer);
        co_return;
    }

    const ResponseInputData_v32& reply = *m_Receive_SendServer_CreateNickname_Data;
    if (reply.ErrorCode == ErrorCode::Success) {
        // The reply brings only the time, so the name is the one that was sent.
        SetNickname(m_SendServer_TempNickname, DateTime(reply.ServerTimeTicks));
        // `OpenRanking` opened this banner together with the registration popup, so both go;
        // `ShowRankList` opens one of its own.
        AdMgr::Instance().HideBanner();
        UIMgr::Instance().RankCreate->SetActive(false);
        RequestRankListIfAccepted();
    } else if (reply.ErrorCode == ErrorCode::NoRegisterData) {
        ShowToast(NotRegistered);
    } else if (reply.ErrorCode == ErrorCode::SameNickname) {
        ShowToast(NicknameTaken);
    } else {
        ReportRefusal(reply.ErrorCode);
    }
}

Routine OnlineFlows::Process_Check_SendServer_RequestRankList() {
    co_await AwaitReply(&m_Receive_SendServer_RequestRankList, &m_SendServer_CreateNicknametime);
    // The flag alone is not enough: the data pointer starts as null and is dereferenced here.
    if (m_Receive_SendServer_RequestRankList && m_Receive_SendServer_RequestRankList_Data)
        RankListAnswered(*m_Receive_SendServer_RequestRankList_Data);
    else
        ShowToast(NoAnswer);
    Client::Instance().Stop();
}

// Refusals end here, after their message. `DifferentData` and `NoRegisterData` both lead to the
// registration, but only the first wipes the stored name. `DifferentData2` takes over the server's
// time for the name and still shows the list, as does any code not named here.
void OnlineFlows::RankListAnswered(const ResponseRankListData_v32& reply) {
    PlayerMgr& player = PlayerMgr::Instance();
    if (ReportRefusal(reply.ErrorCode))
        return;
    if (reply.ErrorCode == ErrorCode::DifferentData) {
        // Somebody else holds the name, so this player starts over with a new one.
        player.RankBlock = false;
        SetNickname("", DateTime());
    } else if (reply.ErrorCode == ErrorCode::DifferentData2) {
        player.RankingNicknameTime = DateTime(reply.ServerTimeTicks);
    }

    if (reply.ErrorCode == ErrorCode::DifferentData || reply.ErrorCode == ErrorCode::NoRegisterData)
        UIMgr::Instance().RankCreate->SetActive(true);
    else
        ShowRankList();
}

} // namespace ruvenhall
