/*
 * Checks what the game pays for time in which it was not played. The first test leaves a running
 * game with the script's away command, and the second lets the clock pass between two runs. Both
 * read the panel that reports the reward, and the first also compares it with the saved player.
 */
#include "foundation/db_records.h"
#include "foundation/util.h"
#include "play/play_fixture.h"

#include <fmt/core.h>

#include <algorithm>

namespace ruvenhall {
namespace {

using OfflineReward = PlayFixture;

TEST_F(OfflineReward, ANightAwayShowsWhatItPaid) {
    SamplePlayers::Late();
    // With no boxes at the start, the boxes counted below are exactly those won during this run.
    Player().Box.clear();
    Player().m_Stage = 100;
    Player().m_Gold = 0;
    const Answers shown = Play(R"(
        away 32400
        wait 1
        expect "Last Connect Time Value Label" 09:00:00
        expect "High Stage Value Label" 820
        print Auto_Box1_Value_Label
        print Auto_Box2_Value_Label
        print Auto_Box3_Value_Label
        print Auto_Box4_Value_Label
        print "Auto Quest Gold Value Label"
        tap "Idle Panel/Yes Sprite"
    )");

    // The two expect commands add no answers, so the five prints sit at indexes 0 to 4. The
    // assertion stops the test before a missing one is indexed.
    ASSERT_EQ(shown.size(), 5U);
    EXPECT_EQ(Player().m_Stage, 820);
    EXPECT_FALSE(Player().Box.empty());
    for (int grade = 1; grade <= 4; ++grade) {
        const auto won =
            std::ranges::count(Player().Box, grade, [](const auto& box) { return box->DB->Index; });
        EXPECT_EQ(shown[grade - 1], fmt::format("x{}", won));
    }
    // The label is cut short, and the quests go on paying while the panel is up.
    const BigInteger gold = Util::ParseBigInteger(shown[4]);
    EXPECT_GE(Player().m_Gold, gold);
    // A label that reads as 1000 allows a saved amount from 1000 to 1099.
    EXPECT_LT(Player().m_Gold, gold + gold / 10);
}

TEST_F(OfflineReward, CountsTheTimeWithTheGameClosed) {
    Save();
    // This must stand between Save and Drive. Play would save once more after the 76 hours had
    // passed, and the time away would be lost.
    PassTime(TimeSpan(76 * 60 * TimeSpan::TicksPerMinute));
    const Answers shown = Drive(R"(
        until "Idle Panel"
        wait 1
        print "Last Connect Time Value Label"
        expect "Auto Quest Gold Value Label" 0
    )");
    // The last digit is left open because starting the game and the wait add a few seconds.
    EXPECT_THAT(shown, testing::ElementsAre(testing::StartsWith("76:00:0")));
}

} // namespace
} // namespace ruvenhall
