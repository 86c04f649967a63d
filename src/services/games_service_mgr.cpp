/*
 * Handles sign-in to the platform's games service and keeps the player's progress in one saved
 * game there. Saving and loading are chains of callbacks: open the saved game, then commit or read
 * it, then report on the main screen. Loading has two halves: LoadFromCloud only leaves the bytes
 * in PlayerMgr::CloudLoadData, and the LoadGameData without arguments applies them later. The
 * loading sign that a step turns on is turned off by a later one.
 */
#include "services/games_service_mgr.h"

#include "engine/console.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "player/ports/main_screen_port.h"
#include "runtime/scene_mgr.h"
#include "services/online_port.h"

#include <fmt/core.h>

#include <utility>

namespace ruvenhall {

namespace {

constexpr const char* SavedGameName = "SaveFile";

constexpr const char* LoadingText = "1000000099";
constexpr const char* LoadedText = "1000000811";
constexpr const char* NothingToLoadText = "1000000812";
constexpr const char* SavedText = "1000000813";

bool InGameScene() {
    return SceneMgr::Instance().NowScene == SceneType::Game;
}

/// What a save gives as its played time, so that of two copies the one saved later in the day wins.
std::int64_t TimeOfDayTicks() {
    // A save at 09:00 gives nine hours' worth of ticks, one at 21:00 gives 21; the date is not
    // included.
    return DateTime::Now().TimeOfDay().Ticks();
}

SavedGameMetadata Metadata(std::int64_t playedTime) {
    return {playedTime, "Saved game at " + DateTime::Now().ToString()};
}

} // namespace

void GamesServiceMgr::InitializeGamesService() {
    IsLogin = false;
    GamesService::Get().Activate(true);
    GamesService::Get().SignInAutomatically(OnSignInResult);
}

void GamesServiceMgr::LoginGamesService(GamesService::SignInHandler action) {
    GamesService::Get().SignIn([this, action = std::move(action)](SignInStatus status) {
        // IsLogin is set before the action runs, so the action can already rely on it.
        if (status == SignInStatus::Success)
            IsLogin = true;
        action(status);
    });
}

void GamesServiceMgr::PlatformLogin(GamesService::SignInHandler action) {
    // Unlike LoginGamesService this leaves IsLogin alone, and the action is used only when a
    // sign-in is needed.
    if (!GamesService::Get().SignedIn())
        GamesService::Get().SignIn(std::move(action));
}

void GamesServiceMgr::ShowAchievementsUI() {
    WhenSignedIn(&GamesService::ShowAchievements);
}

void GamesServiceMgr::ShowLeaderboardUI() {
    WhenSignedIn(&GamesService::ShowLeaderboards);
}

// Shows the screen at once for a player who is logged in, and otherwise after a successful
// sign-in. A failed sign-in shows nothing.
void GamesServiceMgr::WhenSignedIn(void (GamesService::*show)()) {
    const auto signedIn = [show](SignInStatus status) {
        if (status == SignInStatus::Success)
            (GamesService::Get().*show)();
    };
    if (IsLogin)
        signedIn(SignInStatus::Success);
    else
        LoginGamesService(signedIn);
}

void GamesServiceMgr::OpenSavedGame(const std::string& filename, bool bSave) {
    GamesService::Get().OpenSavedGame(filename, bSave ? OnSavedGameOpenedToSave : OnSavedGameOpenedToRead);
}

void GamesServiceMgr::SaveToCloud() {
    MainScreenPort::Get().ShowSmallLoading(true);
    OpenSavedGame(SavedGameName, true);
}

// A failed opening goes straight to the last step, which takes the loading sign down without
// claiming success.
void GamesServiceMgr::OnSavedGameOpenedToSave(SavedGameStatus status, const SavedGame& game) {
    if (status == SavedGameStatus::Success)
        SaveGame(game, PlayerMgr::Instance().AllSaveBytes(true), TimeOfDayTicks());
    else
        OnSavedGameWritten(status, game);
}

void GamesServiceMgr::SaveGame(const SavedGame& game, const std::vector<std::uint8_t>& savedData,
                               std::int64_t totalPlaytime) {
    GamesService::Get().Commit(game, Metadata(totalPlaytime), savedData, OnSavedGameWritten);
}

void GamesServiceMgr::OnSavedGameWritten(SavedGameStatus status, const SavedGame& /*game*/) {
    // Drops a copy that was read but not yet applied, whether or not the write succeeded.
    PlayerMgr::Instance().CloudLoadData.reset();
    if (status == SavedGameStatus::Success)
        MainScreenPort::Get().ShowMessage(DBMgr::GetText(SavedText));
    MainScreenPort::Get().ShowSmallLoading(false);
}

// The quiet form of SaveToCloud: it needs a login, shows no loading sign, reports success as a
// toast and says nothing of a failure. It leaves CloudLoadData as it is.
void GamesServiceMgr::NotSmallLoadingSaveToCloud() {
    if (!IsLogin)
        return;
    // Static, so that the lambda below can use it without a capture.
    static constexpr auto written = [](SavedGameStatus status, const SavedGame&) {
        if (status == SavedGameStatus::Success)
            MainScreenPort::Get().ShowToast(DBMgr::GetText(SavedText));
    };
    GamesService::Get().OpenSavedGame(SavedGameName, [](SavedGameStatus status, const SavedGame& game) {
        // The save bytes are gathered once the saved game is open, so they hold the progress of
        // that moment and not of the call.
        if (status == SavedGameStatus::Success)
            GamesService::Get().Commit(game, Metadata(TimeOfDayTicks()),
                                       PlayerMgr::Instance().AllSaveBytes(true), written);
    });
}

void GamesServiceMgr::LoadFromCloud() {
    if (InGameScene())
        MainScreenPort::Get().ShowSmallLoading(true);
    OpenSavedGame(SavedGameName, false);
}

void GamesServiceMgr::OnSavedGameOpenedToRead(SavedGameStatus status, const SavedGame& game) {
    if (status == SavedGameStatus::Success)
        LoadGameData(game);
}

void GamesServiceMgr::LoadGameData(const SavedGame& game) {
    GamesService::Get().Read(game, OnSavedGameDataRead);
}

void GamesServiceMgr::OnSavedGameDataRead(SavedGameStatus status, std::vector<std::uint8_t> data) {
    if (status == SavedGameStatus::Success) {
        // Nothing is applied here; the loading sign stays up until LoadGameData takes the bytes.
        PlayerMgr::Instance().CloudLoadData = std::move(data);
    } else if (InGameScene()) {
        MainScreenPort::Get().ShowToast(DBMgr::GetText(NothingToLoadText));
        MainScreenPort::Get().ShowSmallLoading(false);
    }
}

void GamesServiceMgr::LoadGameData() {
    PlayerMgr& player = PlayerMgr::Instance();
    MainScreenPort& screen = MainScreenPort::Get();
    // Takes the copy out first, so it is used at most once even when loading it fails.
    const auto copy = std::exchange(player.CloudLoadData, std::nullopt);
    screen.ShowSmallLoading(false);
    try {
        // With no copy waiting, value() throws std::bad_optional_access, which the handler below
        // treats like a copy that cannot be loaded.
        player.AllLoad(copy.value(), true);
    } catch (const std::exception& error) {
        Console::Warning(fmt::format("The cloud's copy cannot be loaded: {}", error.what()));
        screen.ShowMessage(DBMgr::GetText(NothingToLoadText));
        return;
    }

    screen.ShowToast(DBMgr::GetText(LoadingText));
    OnlinePort::Get().ShowLoadedGame();
    // A loaded save may hold no ranking flag, which is 0; one is then chosen by language, and an
    // existing flag is kept.
    if (player.RankingFlag == 0)
        player.RankingFlag = PlayerMgr::CheckFlagLanguage();
    player.CheckCountryLanguage();
    screen.ShowMessage(DBMgr::GetText(LoadedText));
}

} // namespace ruvenhall
