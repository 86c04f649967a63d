/*
 * Drives the player's clock in two ways: SetGameTime advances a running game, and IdleAction
 * settles the time since LogoutTime in one go. The first half covers rounding, the random quest
 * payout, the daily reset and dungeon entries. The second half covers what an absence brings in
 * stages, boxes and gold, and how it resumes a tutorial. Results are exact because they rest on
 * the small tables and on a starting balance of 2000 gold.
 */
#include "rules_fixture.h"

namespace ruvenhall {
namespace {

using enum SkillType;
using Clock = RulesFixture;

TEST_F(Clock, AdvancesInWholeMillisecondsWhileBoostsLoseTheExactTime) {
    const DateTime start = player.GameTime;
    player.GameGoldUpTime = 0.01;
    player.SetGameTime(0.0004);
    EXPECT_EQ(player.GameTime, start);
    player.SetGameTime(0.0167);
    player.SetGameTime(0.0167);
    EXPECT_EQ(player.GameTime, start.AddMilliseconds(34));
    EXPECT_DOUBLE_EQ(player.GameGoldUpTime, 0.01 - 0.0004 - 0.0167);
    EXPECT_EQ(player.GameSpeedUpTime, 0);
}

TEST_F(Clock, RandomPayoutWaitsForARunningQuestAndThenComesEveryMinute) {
    const auto goldAfter = [this](int seconds) {
        for (int i = 0; i < seconds * 10; ++i)
            player.SetGameTime(0.1);
        return player.m_Gold;
    };
    // The payout needs one quest that is both automated and running. Here the first is merely
    // automated and the second merely running, so 100 seconds bring nothing.
    player.Quest[0]->Auto = 1;
    player.Quest[1]->EndTimeTick = 1;
    EXPECT_EQ(goldAfter(100), 2000);
    player.Quest[0]->EndTimeTick = 1;
    // The payout is overdue by now and comes within 2 seconds, worth the first quest's 100 gold.
    // The next is due 60 seconds later: 2 + 57 fall short of it, and 5 more reach it.
    EXPECT_EQ(goldAfter(2), 2100);
    EXPECT_EQ(goldAfter(57), 2100);
    EXPECT_EQ(goldAfter(5), 2200);
    // One level of this attribute, 60.5 in the table, stops the payout altogether for the 200
    // seconds watched.
    AttributeOf(Increase_Get_Quest)->Level = 1;
    EXPECT_EQ(goldAfter(200), 2200);
}

TEST_F(Clock, DailyResetComesOnlyWithALaterCalendarDay) {
    player.GameTime = player.m_InitializeTime = DateTime(2030, 12, 31, 23, 59, 58);
    player.UpdateAchievement(AchievementType::BoxOpen, 4);
    player.m_daily_free_carat = 10;
    player.SetGameTime(1);
    // Setting the clock back also changes the date, but an earlier day must not reset anything.
    player.GameTime = player.GameTime.AddDays(-3);
    player.SetGameTime(0);
    EXPECT_TRUE(AchievementOf(2)->Success);

    player.GameTime = player.GameTime.AddDays(3);
    // The clock stood at 23:59:59, so this second reaches New Year. Month and day both become
    // smaller, which shows that whole dates are compared.
    player.SetGameTime(1);
    EXPECT_FALSE(AchievementOf(2)->Success);
    EXPECT_EQ(AchievementOf(2)->Condition, 0);
    EXPECT_EQ(AchievementOf(21)->Condition, 4);
    EXPECT_EQ(player.m_daily_free_carat, 0);
    EXPECT_EQ(player.m_InitializeTime, DateTime(2031, 1, 1));
}

TEST_F(Clock, DungeonEntriesComeBackEveryHalfHour) {
    // The last entry's time may lie ahead of now by 30 minutes for each extra entry. Level 1 gives
    // two, so 3600 seconds pass and one millisecond more does not.
    for (const auto& [level, secondsAhead, allowed] :
         {std::tuple{0, 0.0, true}, {0, 0.001, false}, {1, 3600, true}, {1, 3600.001, false}}) {
        AttributeOf(Increase_DungeonCount)->Level = level;
        player.m_LastDungeonTime = player.GameTime.AddSeconds(secondsAhead);
        EXPECT_EQ(player.CheckEnterDungeon(), allowed) << secondsAhead;
    }
}

class TimeAway : public RulesFixture {
protected:
    // Moves the logout back instead of the clock forward; a negative number puts the logout in the
    // future.
    void ComeBackAfter(int seconds) {
        player.LogoutTime = player.GameTime.AddSeconds(-seconds);
        player.IdleAction();
    }
};

TEST_F(TimeAway, SquadAdvancesTwoStagesAStepUpToItsLevel) {
    struct Case {
        int seconds, stage, level, stageAfter;
        std::size_t boxes;
    };
    // A step takes 90 seconds, so 301 seconds make 3 steps or 6 stages and 360 make 4 or 8, while
    // 300 is still too short to count. Stages stop at the soldier's level and at 27,000, and a
    // step that would overshoot is not taken: 150 stays put under level 151. Every ten stages
    // bring a box, up to 30.
    for (const Case& c : {Case{300, 100, 150, 100, 0},
                          {301, 100, 150, 106, 0},
                          {360, 100, 150, 108, 0},
                          {3600, 100, 150, 150, 5},
                          {3600, 150, 151, 150, 0},
                          {3600, 200, 150, 200, 0},
                          {3 * 86'400, 1, 9000, 5761, 30},
                          {86'400, 26'990, 40'000, 27'000, 1},
                          {-3600, 100, 150, 100, 0}}) {
        player.Box.clear();
        player.m_Stage = c.stage;
        player.Soldier[2]->Level = c.level;
        ComeBackAfter(c.seconds);
        EXPECT_EQ(std::tuple(player.m_Stage, player.Box.size()), std::tuple(c.stageAfter, c.boxes))
            << c.seconds;
    }
}

TEST_F(TimeAway, AutomatedQuestsPayWholePassesForAtMostADay) {
    player.Quest[1]->Auto = player.Quest[4]->Auto = 1;
    player.Quest[0]->Use = 1;
    ComeBackAfter(659);
    // 659 / 30 gives 21 whole passes of 1000 gold. The first quest is in use but not automated and
    // the fifth takes no time, so neither pays.
    EXPECT_EQ(player.m_Gold, 2000 + 21'000);
    EXPECT_EQ(ports.calls.back(), "PresentOfflineReward 00:10:59 21a [0, 0, 0, 0]");

    player.Soldier[0]->Level = 21;
    ComeBackAfter(26 * 3600 + 5 * 60 + 7);
    // Pay stops at 86,400 seconds, or 2880 passes, although the message shows the full 26 hours.
    // Level 21 also carries the squad from stage 1 to 21, hence two boxes.
    EXPECT_EQ(player.m_Gold, 23'000 + 2'880'000);
    EXPECT_EQ(ports.calls.back(), "PresentOfflineReward 26:05:07 2.8b [2, 0, 0, 0]");
}

TEST_F(TimeAway, ShortAbsenceTakesUpAnInterruptedTutorial) {
    player.TutorialAdd(TutorialType::Tuto_9);
    ComeBackAfter(10);
    // 1023 is the ten lowest bits: a player who stopped at step 9 counts as done through step 10.
    // Below, 4095 is the twelve lowest.
    EXPECT_EQ(player.m_Tutorial, 1023);
    EXPECT_EQ(ports.Take().front(), "GuidePointsAtTab 4");

    player.TutorialAdd(TutorialType::Tuto_12);
    ComeBackAfter(10);
    EXPECT_EQ(player.m_Tutorial, 4095);
    EXPECT_THAT(ports.Take(), ElementsAre("SelectTab 4", "ShowShopGachaList"));
}

TEST_F(TimeAway, ReminderDelayIsTheTimeToCatchUpUncapped) {
    player.m_Stage = 100;
    // Level 120 is 20 stages above 100, so 10 steps of 90 seconds make 15 minutes. With nothing to
    // catch up the answer is -1, and the last case runs past stage 27,000, where real progress
    // would stop.
    for (const auto& [level, minutes] : {std::pair{100, -1.0f}, {120, 15}, {30'100, 22'500}}) {
        player.Soldier[0]->Level = level;
        EXPECT_EQ(player.CheckHighStage(), minutes);
    }
}

} // namespace
} // namespace ruvenhall
