/*
 * Plays the tutorial from a new save and disturbs it in a different way for each parameter, after
 * every possible number of taps from none to ten. After the disturbance it follows the popups and
 * the finger until the tutorial is finished, then checks the step bits, the gift and that the main
 * screen works. Each round needs a fresh game, so the driver is dropped and the save removed
 * before Start.
 */
#include "app/hosted_game.h"
#include "constants/constant.h"
#include "driver/screen.h"
#include "widgets/scroll_grid.h"

#include <fmt/core.h>

#include <filesystem>

namespace ruvenhall {
namespace {

/// The taps that lead a new player through the tutorial.
constexpr int Moves = 11;
// Fourteen set bits, 16383 in decimal; the tests compare the whole value, so a skipped step shows
// up.
constexpr int AllSteps = 0b11'1111'1111'1111;

enum class Interruption {
    Back,
    Restart,
    RestartNextDay,
    RestartNextDayAndBackOut,
    ShortAbsence,
    LongAbsence,
    RandomTaps
};
// Looked up by the position of a test in the list of values at the end, so both lists must keep
// the same order.
constexpr std::array InterruptionNames{
    "Back",         "Restart",     "RestartNextDay", "RestartNextDayAndBackOut",
    "ShortAbsence", "LongAbsence", "RandomTaps"};

class Tutorial : public HostedGame, public testing::WithParamInterface<Interruption> {
protected:
    static bool Finished() { return Player().TutorialCompare(TutorialType::Tuto_14); }

    /// Whether a popup, an ad or the store lies over the main screen.
    static bool Covered() {
        return std::ranges::none_of(Screen().Touchable(),
                                    [](const auto& button) { return button.object->name == "Quest Sprite"; });
    }

    /// Ignores the finger for a while, and taps anywhere in the lower half of the screen.
    void TapAroundTheLists() {
        // Stops as soon as a tap covers the main screen, since further taps would land on whatever
        // lies over it.
        for (int tap = 0; tap < 12 && !Covered(); ++tap) {
            std::vector<Screen::Shown> buttons = Screen().Touchable();
            std::erase_if(buttons, [](const auto& button) { return button.centre.y < ScreenHeight / 2; });
            driver->Tap(buttons.at(m_whims.Next(0, static_cast<int>(buttons.size()))).centre);
            driver->Wait(0.5);
        }
        // Up to three back presses clear what the taps opened; none is sent once the quest button
        // can be touched again.
        for (int press = 0; press < 3 && Covered(); ++press)
            Play("key back\nwait 1");
    }

    void Interrupt() {
        switch (GetParam()) {
        case Interruption::Back:
            Play("key back");
            break;
        case Interruption::Restart:
            Restart();
            break;
        case Interruption::RestartNextDay:
            // 86,400 seconds are one day. The clock first stands at noon, so the game comes back
            // around noon on the next date.
            Restart(86'400);
            break;
        case Interruption::RestartNextDayAndBackOut:
            // The back key closes the night's account, or else asks whether to quit.
            Restart(86'400);
            Play("wait 2\nkey back");
            break;
        case Interruption::ShortAbsence:
            Play("away 60");
            break;
        case Interruption::LongAbsence:
            Play("away 3600");
            break;
        case Interruption::RandomTaps:
            TapAroundTheLists();
            break;
        }
        Play("wait 3");
    }

private:
    // The fixed seed repeats the same taps in every run, so a failure can be reproduced.
    RandomSource m_whims{1};
};

TEST_P(Tutorial, InterruptedAtAnyStepStillEndsWithItsGiftPaidOnce) {
    for (int before = 0; before < Moves; ++before) {
        SCOPED_TRACE(fmt::format("interrupted after {} taps", before));
        // The old game must be gone before its save is removed, or it could still write to it. The
        // clock is not reset: after a round with a day's absence, the next round starts a day
        // later.
        driver.reset();
        std::filesystem::remove(data.Path() + "/" + SaveFileName);
        Start();
        const BigInteger carat = Player().m_Carat_New;
        for (int move = 0; move < before; ++move)
            TakeTheTutorialsNextStep();
        ASSERT_FALSE(Finished());

        Interrupt();
        // Twice the usual 11 moves leaves room for popups that the interruption brought. The idle
        // panel is also answered after the last step, as it would cover the main screen.
        for (int move = 0; move < 2 * Moves && (!Finished() || Shown("Idle Panel")); ++move)
            TakeTheTutorialsNextStep();

        ASSERT_EQ(Player().m_Tutorial, AllSteps);
        // Exact equality catches a gift that is paid twice as well as one that is lost.
        EXPECT_EQ(Player().m_Carat_New, carat + Constant::TutorialCarat);
        EXPECT_THAT(Player().soldierTickets, testing::ElementsAre(0, 1, 0));
        EXPECT_THAT(Player().itemTickets, testing::ElementsAre(1, 0, 0));
        EXPECT_FALSE(Shown("Finger Sprite"));
        EXPECT_FALSE(Shown("Helper Panel"));
        ExpectMainScreenUsable();
        EXPECT_TRUE(FindObject("Quest Group").InChildren<ScrollGrid>()->scrollable);
    }
}

// The automating tap stands in for the first of the 11 moves, so ten remain. This test has no
// parameter, so it must not call Interrupt, which reads one.
TEST_F(Tutorial, GoesOnWhenTheFirstQuestIsOpenedByAutomatingIt) {
    Start();
    Play("tap 'Auto Quest Gold Sprite'");
    ASSERT_EQ(Player().Quest.front()->Auto, 1);
    for (int move = 1; move < Moves; ++move)
        TakeTheTutorialsNextStep();
    EXPECT_EQ(Player().m_Tutorial, AllSteps);
}

INSTANTIATE_TEST_SUITE_P(By, Tutorial,
                         testing::Values(Interruption::Back, Interruption::Restart,
                                         Interruption::RestartNextDay, Interruption::RestartNextDayAndBackOut,
                                         Interruption::ShortAbsence, Interruption::LongAbsence,
                                         Interruption::RandomTaps),
                         [](const auto& test) { return InterruptionNames.at(test.index); });

} // namespace
} // namespace ruvenhall
