/*
 * Carries a cloud save or load from the version check to the player's answer. Once the version is
 * accepted, `ReadCloudThen` signs in if needed, asks for the cloud's copy and starts the routine
 * for a load or a save. That routine polls `CloudLoadData` and puts a summary of the copy before
 * the player, whose yes leads to `LastLoad` or `LastSave`.
 */
#include "engine/device.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "services/games_service_mgr.h"
#include "ui/common/ui_one_popup.h"
#include "ui/main/ui_mgr.h"
#include "ui/online/cloud_summary.h"
#include "ui/online/ui_cloud_data_popup.h"

#include <functional>

namespace ruvenhall {

namespace {

constexpr float CloudSeconds = 30;

constexpr std::string_view NothingToLoad = "1000000812";
constexpr std::string_view SignInFailed = "1000000965";

// An empty copy counts as read too, because the optional then holds a value;
// `Process_LoadCloud_Save` tells the two cases apart.
bool SnapshotRead() {
    return PlayerMgr::Instance().CloudLoadData.has_value();
}

void ShowMessage(std::string_view textId) {
    UIMgr::Instance().OnePopup->SetActive(true, DBMgr::GetText(textId));
}

} // namespace

void OnlineFlows::check_server(int saveloadtype) {
    if (saveloadtype == 1)
        Cehck_SendServer_RequestCheckServerVersion(Server_ConnectType::VersionCheck_SaveData);
    else if (saveloadtype == 2)
        Cehck_SendServer_RequestCheckServerVersion(Server_ConnectType::VersionCheck_LoadData);
}

void OnlineFlows::LastLoad() {
    GamesServiceMgr::Instance().LoadGameData();
}

void OnlineFlows::LastSave() {
    GamesServiceMgr::Instance().SaveToCloud();
}

void OnlineFlows::ReadCloudThen(Routine (*process)()) {
    // Holds `process` by value, since the sign-in may answer after this function has returned.
    const auto read = [process] {
        GamesServiceMgr::Instance().LoadFromCloud();
        StartFlow(process());
    };
    if (GamesServiceMgr::Instance().IsLogin)
        return read();

    ShowOverlay(true);
    GamesServiceMgr::Instance().LoginGamesService([read](SignInStatus status) {
        ShowOverlay(false);
        if (status == SignInStatus::Success)
            read();
        else
            ShowMessage(SignInFailed);
    });
}

Routine OnlineFlows::Process_LoadCloud() {
    m_loadcloudtime = 0;
    co_await Seconds(2.05f);
    const std::function<bool()> read = SnapshotRead;
    // A timeout needs no callback: it leaves no snapshot, and the branch below answers that like a
    // damaged copy. With the 2.05 s before it, the whole wait can last about 32 s.
    co_await AwaitWithin(read, &m_loadcloudtime, CloudSeconds, nullptr);

    const auto& snapshot = PlayerMgr::Instance().CloudLoadData;
    if (const std::optional<std::string> summary = snapshot ? CloudSummary(*snapshot) : std::nullopt) {
        UIMgr::Instance().OnePopup_CloudData->SetActive(true, *summary, false);
        co_await Seconds(0.01f);
        ShowOverlay(false);
    } else {
        ShowOverlay(false);
        ShowMessage(NothingToLoad);
    }
}

Routine OnlineFlows::Process_LoadCloud_Save() {
    m_loadcloudtime = 0;
    const std::function<bool()> read = SnapshotRead;
    co_await AwaitWithin(read, &m_loadcloudtime, CloudSeconds, nullptr);

    const auto& snapshot = PlayerMgr::Instance().CloudLoadData;
    if (snapshot && !snapshot->empty()) {
        // A damaged copy has no summary to show, but the player may still replace it.
        const std::string summary = CloudSummary(*snapshot).value_or(DBMgr::GetText(NothingToLoad));
        UIMgr::Instance().OnePopup_CloudData->SetActive(true, summary, true);
        co_await Seconds(0.01f);
        ShowOverlay(false);
    } else {
        ShowOverlay(false);
        // An empty copy has nothing to overwrite, so the save goes ahead unasked. Without a
        // snapshot the cloud's content is unknown, and nothing is saved.
        if (snapshot)
            LastSave();
    }
}

} // namespace ruvenhall
