#pragma once

#include "foundation/enums.h"
#include "foundation/singleton.h"
#include "platform/games_service.h"

namespace ruvenhall {

class BigInteger;

/// Signs the player in to the games service when a feature needs it, opens the service's two screens, and
/// moves the save to and from the cloud. The overlay and the messages go through `MainScreenPort`.
class GamesServiceMgr : public SingleTon<GamesServiceMgr> {
public:
    void InitializeGamesService();
    /// Starts a manual sign-in; a success sets `IsLogin` before `action` runs.
    void LoginGamesService(GamesService::SignInHandler action);
    /// Starts a manual sign-in that leaves `IsLogin` alone, unless the device has a signed-in user.
    void PlatformLogin(GamesService::SignInHandler action);

    /// Each signs in first if need be.
    void ShowAchievementsUI();
    void ShowLeaderboardUI();

    /// The game reports neither scores nor progress to the service, so these two do nothing.
    void ReportScore(LeaderBoardType /*type*/, const BigInteger& /*value*/) {}
    void IncrementAchievement(int /*revivalCount*/) {}

    /// Shows the overlay and writes the current state to the save file and the cloud. At its end the overlay
    /// and `PlayerMgr::CloudLoadData` are gone.
    void SaveToCloud();
    /// The same without the overlay, when signed in; only a success is reported.
    void NotSmallLoadingSaveToCloud();
    /// Shows the overlay and reads the cloud's copy, unchecked, into `PlayerMgr::CloudLoadData`.
    void LoadFromCloud();
    /// Replaces the player's state by that copy. One that cannot be loaded is reported and changes nothing.
    void LoadGameData();

    /// A manual sign-in of this run has succeeded. The automatic one does not count.
    bool IsLogin = false;

private:
    static void OnSignInResult(SignInStatus /*status*/) {}
    void WhenSignedIn(void (GamesService::*show)());

    static void OpenSavedGame(const std::string& filename, bool bSave);
    static void OnSavedGameOpenedToSave(SavedGameStatus status, const SavedGame& game);
    static void SaveGame(const SavedGame& game, const std::vector<std::uint8_t>& savedData,
                         std::int64_t totalPlaytime);
    static void OnSavedGameWritten(SavedGameStatus status, const SavedGame& game);
    static void OnSavedGameOpenedToRead(SavedGameStatus status, const SavedGame& game);
    static void LoadGameData(const SavedGame& game);
    static void OnSavedGameDataRead(SavedGameStatus status, std::vector<std::uint8_t> data);
};

} // namespace ruvenhall
