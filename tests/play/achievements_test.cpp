/*
 * Plays the achievement screens through scripts of taps and checks what is paid. A test first sets
 * the goals and the carat directly on the player, then runs a script with Play, which gives back
 * what the script printed, and last compares the player's data with the labels shown. The daily
 * tests also move the clock to just before midnight, so that the day changes while the script
 * runs.
 */
#include "foundation/db_records.h"
#include "play/play_fixture.h"

namespace ruvenhall {
namespace {

using testing::ElementsAre;

// Leaves the reward panel open, so that each test can choose how it ends; Collect is the usual
// way. Every piece ends with a line break, so that pieces can be joined.
const std::string ClaimFirst = "tap 'Achievement Sprite'\nwait 0.5\ntap 'Reward Sprite'\nwait 1\n";
const std::string OpenDaily = "tap 'Daily Achievement Sprite'\nwait 0.5\n";
const std::string Collect = "wait 1\ntap 'End Sprite'\n";

class AchievementsTest : public PlayFixture {
protected:
    static constexpr int AllClear = 1;
    static constexpr int FirstStageGoal = 11;

    // Starts from no carat and one goal ready to claim, so that the carat afterwards is what the
    // test itself earned.
    AchievementsTest() {
        Player().m_Carat_New = 0;
        Reach(FirstStageGoal);
    }

    static AchievementCellData& Goal(int index) {
        // The result is dereferenced unchecked, so the index must be that of an existing goal.
        return **std::ranges::find(Player().Achievement, index,
                                   [](const auto& goal) { return goal->DB->Index; });
    }
    static void Reach(int index, bool claimed = false) {
        // Fills the goal to its full count. With claimed left false it also takes back an earlier
        // claim, which lets loops claim the same goal again.
        AchievementCellData& goal = Goal(index);
        goal.Condition = goal.DB->Count;
        goal.Success = true;
        goal.Reward = claimed;
    }
};

TEST_F(AchievementsTest, AClaimPaysOnceAndBringsUpTheNextTier) {
    for (const char* ending : {"tap 'End Sprite'\n", "key back\n"}) {
        Player().m_Carat_New = 0;
        Reach(FirstStageGoal);
        // The second tap on the reward falls on the next tier, which asks for 25 and is not
        // reached, so the carat stays at 20.
        const Answers shown = Play(ClaimFirst + ending + R"(
            tap "Reward Sprite"
            print "Explain Label"
            print "Player Carat Label"
        )");
        EXPECT_THAT(shown, ElementsAre(testing::EndsWith("/25)"), "20")) << ending;
        EXPECT_EQ(Player().m_Carat_New, 20);
    }
}

TEST_F(AchievementsTest, AFinishedChainKeepsItsLastTierAndPaysNoMore) {
    // The ten tiers are goals 11 to 20. With all of them claimed, the tap in ClaimFirst must pay
    // nothing.
    for (int tier = 0; tier < 10; ++tier)
        Reach(FirstStageGoal + tier, true);
    Play(ClaimFirst + R"(
        expect "Reward Complete Label" Done
        expect "Achievement Cell@2/Title Label" "Drill Sergeant"
    )");
    EXPECT_EQ(Player().m_Carat_New, 0);
}

TEST_F(AchievementsTest, TheCaratIsDoubledAtMostOnce) {
    const std::string doubled =
        "wait 1\nexpect 'Box Reward Double Panel/Reward Label' 40\ntap 'End Sprite'\n";
    // A claim pays 20, or 40 when doubled. The long waits give the countdown time to run out
    // during or after a video, where it must not double again or bring a second ad. The ad-free
    // script has no ad to close.
    const struct {
        const char* name;
        bool adFree;
        std::string script;
        int carat;
    } cases[] = {
        {"a video that outlasts the countdown", false,
         "wait 4\ntap 'Ad Sprite'\nwait 20\ntap 'Ad Close'\n" + doubled, 40},
        {"the countdown's own ad", false, "until 'Ad Earned' 15\ntap 'Ad Close'\n" + doubled, 40},
        {"a video closed early", false, "tap 'Ad Sprite'\nwait 1\ntap 'Ad Close'\nwait 20\n" + Collect, 20},
        {"an ad-free player", true, "wait 10\ntap 'Ad Sprite'\n" + doubled, 40},
    };
    for (const auto& [name, adFree, script, carat] : cases) {
        SCOPED_TRACE(name);
        Player().m_Carat_New = 0;
        Player().m_AdFree = adFree;
        Reach(FirstStageGoal);
        EXPECT_THAT(Play(ClaimFirst + script + "print 'Player Carat Label'\ntap 'Esc Sprite'"),
                    ElementsAre(std::to_string(carat)));
        EXPECT_EQ(Player().m_Carat_New, carat);
    }
}

TEST_F(AchievementsTest, ATapOnTheStageAfterABoxStopsTheCountdownWhereItStands) {
    const std::string readBadge = "print 'TimeAD Label'\n";
    // The badge is read twice, ten seconds apart; equal texts mean that the countdown stands
    // still.
    const Answers shown = Play(Script("free_box") + ClaimFirst + "wait 2\ntap 'Box Reward BG Sprite'\n" +
                               readBadge + "wait 10\n" + readBadge + Collect);
    ASSERT_EQ(shown.size(), 2U);
    // Left running, it would have played its ad over the End button by now.
    EXPECT_EQ(shown[0], shown[1]);
}

TEST_F(AchievementsTest, TheLastDailyClaimUnlocksTheAllClear) {
    // Goals 2 to 8 are the seven daily ones. Goal 2 is reached but unclaimed and the other six are
    // claimed, which is why the all-clear stands at 6.
    for (int index = 2; index <= 8; ++index)
        Reach(index, index != 2);
    Goal(AllClear).Condition = 6;
    // The text contains a bracket followed by a quote, which would end a plain raw string, hence
    // the longer delimiter. The 120 is for both claims together, so the repeated tap on the daily
    // goal between them adds nothing.
    Play(OpenDaily + "tap 'Reward Sprite'\n" + Collect + R"script(
        expect "Sub Explain Label" "Complete all daily goals ( 7 / 7 )"
        tap "Reward Sprite"
        tap "Sub Reward Sprite"
    )script" +
         Collect + R"(
        expect "Sub Reward One Label" Done
        expect "Player Carat Label" 120
    )");
    EXPECT_EQ(Player().m_Carat_New, 120);
}

TEST_F(AchievementsTest, YesterdaysAllClearButtonPaysNothingAfterMidnight) {
    // Moves the clock to 20 seconds before midnight. The script's wait of 20, on top of the half
    // second in OpenDaily, then carries it into the next day.
    PassTime(DateTime::Now().Date().AddDays(1).AddSeconds(-20) - DateTime::Now());
    Player().m_Stage = Player().m_HighStage = 150;
    Reach(AllClear);
    Reach(2, true);
    // The button still says Claim after midnight, as the screen was drawn the day before. The tap
    // must notice the new day, reset the goals and pay nothing.
    Play(OpenDaily + R"(
        wait 20
        expect "Sub Reward One Label" Claim
        tap "Sub Reward Sprite"
        expect "Sub Reward One Label" Underway
        expect "Reward One Label" Start
    )");
    EXPECT_EQ(Player().m_Carat_New, 0);
    EXPECT_FALSE(Goal(AllClear).Reward);
}

TEST_F(AchievementsTest, TheDailyGoalsAndTheAllClearPayAgainAfterMidnight) {
    constexpr int FreeBoxGoal = 3;
    PassTime(DateTime::Now().Date().AddDays(1).AddSeconds(-30) - DateTime::Now());
    Player().m_AdFree = true;
    // Goal 3 is reached but left unclaimed, so claiming it makes the seventh and opens the
    // all-clear.
    for (int index = 2; index <= 8; ++index)
        Reach(index, index != FreeBoxGoal);
    Goal(AllClear).Condition = 6;
    // The free box waits for a day once it is taken, so it is first taken just after midnight.
    Player().TimeFreeCoolTime = DateTime::Now().AddSeconds(40);
    // Daily rows start at goal 2, so goal 3 is in row 2.
    const std::string claimFreeBoxGoal = "tap 'Daily Achievement Cell@2/Reward Sprite'\n" + Collect;
    // The clock starts 30 seconds before midnight and the box is free 10 seconds after it, so the
    // wait of 45 passes both. Taking the box then reaches goal 3 anew.
    const Answers shown = Play(OpenDaily + claimFreeBoxGoal + "tap 'Sub Reward Sprite'\n" + Collect + R"(
        print "Player Carat Label"
        tap "Daily Achievement Group/Esc Sprite"
        wait 45
    )" + Script("free_box") + "wait 0.5\n" +
                               OpenDaily + "print 'Player Carat Label'\n" + claimFreeBoxGoal + R"script(
        print "Player Carat Label"
        expect "Sub Explain Label" "Complete all daily goals ( 1 / 7 )"
        expect "Daily Achievement Cell@1/Reward One Label" Start
    )script");
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0], "120");
    // Compares the carat just before and after the second claim, so whatever the box itself paid
    // does not matter.
    EXPECT_EQ(std::stoi(shown[2]) - std::stoi(shown[1]), 20);
    EXPECT_EQ(Player().m_Carat_New, std::stoi(shown[2]));
    EXPECT_TRUE(Goal(FreeBoxGoal).Reward);
    EXPECT_FALSE(Goal(AllClear).Success);
    // Only the new day's claim counts towards the all-clear; the seven of the day before are gone.
    EXPECT_EQ(Goal(AllClear).Condition, 1);
}

TEST_F(AchievementsTest, AnOpenDailyGoalLeadsToWhereItIsPlayed) {
    // The goals are not reached here, so the button leads to a place instead of paying. Each piece
    // opens the daily list afresh, taps the row and waits for something that shows the right place
    // is open.
    const auto go = [](int row, const std::string& place) {
        return OpenDaily + "tap 'Daily Achievement Cell@" + std::to_string(row) + "/Reward Sprite'\nuntil '" +
               place + "' 1\n";
    };
    // Row 6 leads to the revival, which is still closed at this stage, so a message comes up in
    // its place.
    Play(go(1, "Soldier Group/Title Label") + go(3, "Dungeon Row") + go(4, "Esc Sprite") + "key back\n" +
         go(5, "AllOpen_Sprite") + "key back\n" + go(6, "Message Label") +
         "expect 'Message Label' '21 is the first stage at which you can revive.'");

    // Past stage 20 the revival opens as it is, and the main screen keeps its own reminder of it.
    Player().m_Stage = Player().m_HighStage = 150;
    Play("until 'Revival Alarm' 1\n" + go(6, "Revival Panel/Revival Reward Label") +
         "key back\nuntil 'Revival Alarm' 0.1\n");
}

} // namespace
} // namespace ruvenhall
