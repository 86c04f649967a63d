/*
 * Runs scripts against the real game in a separate process and checks the labels it printed and
 * the player it saved. Play writes Player() to disk, runs the script and loads the result back, so
 * assertions after it see the game's own save. Tests that expect the script to fail call Save and
 * Run themselves; Run loads nothing, so Player() then still holds the state from before the run.
 */
#include "foundation/util.h"
#include "play/play_fixture.h"

namespace ruvenhall {
namespace {

using testing::ElementsAre;

using MainScreenTest = PlayFixture;

// Letters stand for powers of a thousand: a is 1000, b a million, c a billion. Gold is shortened
// at 25,400,000 already, while the other counters keep their digits up to 1,000,000,000 itself and
// shorten one above it.
TEST_F(MainScreenTest, TheTopBarKeepsEveryDigitUpToABillionExceptOfGold) {
    Player().m_Gold = 25'400'000;
    Player().m_Honor_New = 1'000'000'000;
    Player().m_Carat_New = 1'000'000'001;
    EXPECT_THAT(Play(R"(
        print "Goods Group/Gold Label"
        print "Goods Group/Honor Label"
        print "Goods Group/Carat Label"
    )"),
                ElementsAre("25.4b", "1000000000", "1c"));
}

TEST_F(MainScreenTest, AStrongSquadClimbsAndIsStillThereAfterARestart) {
    for (const auto& soldier : Player().Soldier)
        soldier->Level = 100;
    Play("wait 150");
    // Copied because Drive loads a new save into Player(). Drive does not save first, so it starts
    // from exactly what the first run left on disk.
    const int reached = Player().m_Stage;
    EXPECT_GE(reached, 4);
    EXPECT_GT(Player().m_Gold, 2000);
    EXPECT_THAT(Drive("until 'Quest Sprite'\nprint 'Stage Count Label'"),
                ElementsAre(std::to_string(reached)));
}

TEST_F(MainScreenTest, AWeakSquadFallsBack) {
    Player().m_Stage = Player().m_HighStage = 150;
    Play("wait 150");
    EXPECT_LT(Player().m_Stage, 150);
    EXPECT_EQ(Player().m_HighStage, 150);
}

TEST_F(MainScreenTest, APauseSavesForAGameThatIsThenKilled) {
    Save();
    // A script that fails ends the game without its last save.
    EXPECT_NE(Run("until 'Quest Sprite'\nwait 2\naway 60\ntap Nothing").status, 0);
    Player().AllLoad(Util::FileToByteArray(SaveFileName).value(), false);
    // Run does not move the test's clock, so this is the game time from start to save. A result
    // under 10 seconds shows that the save came when the pause began, not after its 60 seconds.
    const double savedAfter = (Player().LogoutTime - DateTime::Now()).TotalSeconds();
    EXPECT_THAT(savedAfter, testing::AllOf(testing::Gt(5), testing::Lt(10)));
}

TEST_F(MainScreenTest, TheBackKeyWalksTheStackAndThenAsksToQuit) {
    Save();
    const Outcome outcome = Run(Script("back_key") + "wait 1");
    EXPECT_THAT(outcome.errors, testing::HasSubstr("wait 1: the game has quit"));
}

TEST_F(MainScreenTest, TheQuitQuestionSitsBelowTheMiddleAdAndNoTakesTheAdAway) {
    Save();
    const Outcome outcome = Run(R"(
        until "Quest Sprite"
        key back
        wait 0.5
        tree "Popup Panel"
        tree "Middle Banner"
        tap "Popup Panel/No Sprite"
        wait 0.5
        tree "Middle Banner"
    )");
    // The last tree command has to fail, because the banner is gone by then. That is why this uses
    // Run, which returns the errors instead of throwing.
    EXPECT_THAT(outcome.answers, testing::Contains("Popup Panel (360, 840)"));
    EXPECT_THAT(outcome.answers, testing::Contains(testing::StartsWith("Middle Banner (360, ")));
    EXPECT_THAT(outcome.errors, testing::HasSubstr("tree \"Middle Banner\": \"Middle Banner\" is not shown"));
}

TEST_F(MainScreenTest, TheFreeBoxPaysOnceADay) {
    EXPECT_THAT(Play("tap 'Time Free Obj'\nwait 0.5\nprint 'Time Free time Label'"), ElementsAre("23:59:59"));
    // The sum is checked because the box may pay in either currency.
    EXPECT_GT(Player().m_Honor_New + Player().m_Carat_New, 1000);
    // Within five seconds the box must not become free again, so the failing script is the
    // expected result.
    EXPECT_NE(Run("until 'Quest Sprite'\nuntil 'Time Free text_free' 5").status, 0);
    Play("away 86400\nuntil 'Time Free text_free' 1");
}

} // namespace
} // namespace ruvenhall
