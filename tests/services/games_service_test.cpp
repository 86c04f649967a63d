/*
 * Runs GamesServiceMgr against the saved game files in the test's data folder and takes the place
 * of the main screen to catch its messages and loading overlay. Operations end some frames after
 * they are called, so Finish starts one and steps until its result can be checked.
 */
#include "player/ports/main_screen_port.h"
#include "services/games_service_mgr.h"
#include "services_fixture.h"

#include <filesystem>

namespace ruvenhall {
namespace {

struct GamesServiceTest : ServicesFixture, MainScreenPort {
    GamesServiceTest() {
        Connect();
        games.InitializeGamesService();
        Step(2);
    }

    void ShowMessage(const std::string& text) override { message = text; }
    void ShowSmallLoading(bool shown) override { overlay = shown; }

    void Finish(void (GamesServiceMgr::*operation)()) {
        // Cleared first, so whatever is in message afterwards came from this operation, and an
        // empty text means it said nothing.
        message.clear();
        (games.*operation)();
        Step(4);
    }

    GamesServiceMgr& games = GamesServiceMgr::Instance();
    std::string message;
    bool overlay = false;
};

TEST_F(GamesServiceTest, OnlyAManualSignInCountsAndItOpensTheScreen) {
    EXPECT_FALSE(games.IsLogin);
    Finish(&GamesServiceMgr::ShowAchievementsUI);
    EXPECT_TRUE(games.IsLogin);
    Press("Games Close");
    EXPECT_FALSE(Shown("Games Card"));
    games.ShowLeaderboardUI();
    EXPECT_TRUE(Shown("Games Card"));
}

TEST_F(GamesServiceTest, ASavedGameComesBackAndADamagedOneChangesNothing) {
    Finish(&GamesServiceMgr::LoadFromCloud);
    // An empty vector means that there is no saved game; an unset optional means that the copy
    // could not be read.
    EXPECT_EQ(player.CloudLoadData, std::vector<std::uint8_t>());

    player.m_Carat_New = 1234;
    Finish(&GamesServiceMgr::SaveToCloud);
    EXPECT_EQ(message, DBMgr::GetText("1000000813"));
    EXPECT_EQ(FileText("SavedGames/SaveFile"), FileText("UserData"));

    player.m_Carat_New = 5;
    Finish(&GamesServiceMgr::LoadFromCloud);
    // Cutting the copy to 100 bytes damages it. LoadGameData must refuse it whole and leave the 5
    // carats, and a fresh LoadFromCloud is needed before the next try.
    player.CloudLoadData->resize(100);
    Finish(&GamesServiceMgr::LoadGameData);
    EXPECT_EQ(message, DBMgr::GetText("1000000812"));
    EXPECT_EQ(player.m_Carat_New, 5);

    Finish(&GamesServiceMgr::LoadFromCloud);
    Finish(&GamesServiceMgr::LoadGameData);
    EXPECT_EQ(message, DBMgr::GetText("1000000811"));
    EXPECT_EQ(player.m_Carat_New, 1234);
    EXPECT_FALSE(player.CloudLoadData || overlay);
}

TEST_F(GamesServiceTest, ACopyThatCannotBeReachedIsNeitherEmptyNorSaved) {
    // A directory that is not empty stands where the file belongs, so the copy can be neither read
    // nor replaced.
    std::filesystem::create_directories(data.Path() + "/SavedGames/SaveFile/in the way");
    Finish(&GamesServiceMgr::LoadFromCloud);
    EXPECT_FALSE(player.CloudLoadData);
    Finish(&GamesServiceMgr::SaveToCloud);
    EXPECT_EQ(message, "");
    EXPECT_FALSE(overlay);
}

} // namespace
} // namespace ruvenhall
