/*
 * Checks how rewards are chosen, paid and shown, for random draws, boxes and achievements. The
 * three suite names are aliases of one fixture and just group the tests. A reward call changes the
 * player and reports to the recording ports, so the tests compare balances and records on one side
 * and the ordered calls on the other. Where a call must have no effect on the state, the
 * serialised player is compared before and after.
 */
#include "player/gacha.h"
#include "rules_fixture.h"

namespace ruvenhall {
namespace {

using Boxes = RulesFixture;
using Draws = RulesFixture;
using Achievements = RulesFixture;

TEST_F(Draws, FirstRowAboveTheDrawWins) {
    // The rows hold cumulative limits out of a million, and a row wins when its limit is greater
    // than the draw. 599'999 is the last draw for soldier 1 and 600'000 the first for soldier 2,
    // which gives shares of 60, 30 and 10 percent.
    for (const auto& [draw, soldier] :
         {std::pair{0, 1}, {599'999, 1}, {600'000, 2}, {899'999, 2}, {999'999, 3}})
        EXPECT_EQ(GachaRow(GachaType::SoldierGacha, 1, draw)->ValueIndex, soldier) << draw;
}

TEST_F(Draws, AttributeChanceCountsInWholePercent) {
    for (const auto& [percent, hits] : {std::pair{0.9f, 0}, {12.9f, 12'000}, {100, 100'000}}) {
        int seen = 0;
        for (int i = 0; i < 100'000; ++i)
            seen += RollPercent(percent) ? 1 : 0;
        // 12.9 has to act as 12: about 12'000 hits, not 12'900. The spread for 100'000 rolls is
        // near 103, so a tolerance of 400 allows for chance and still tells the two apart.
        EXPECT_NEAR(seen, hits, 400) << percent;
    }
}

TEST_F(Draws, TicketIsUsedBeforeCarat) {
    player.SoldierTicket(2) = 1;
    player.RewardSoldierGacha(4, 1000);
    EXPECT_EQ(ports.reward, (RewardInfo{4, 80, 0, 0, 2}));
    EXPECT_THAT(ports.Take(), ElementsAre("LogSoldierDraw 2", "ShowBalance 4 80", "ShowGain 4 80",
                                          "PresentReward 111", "RefreshGachaBadge", "RefreshShopRows 4"));

    const auto before = Snapshot();
    // The ticket is gone and there is no carat, so the same request ends in a toast and leaves the
    // state untouched.
    player.RewardSoldierGacha(4, 1000);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_THAT(ports.Take(), ElementsAre(Toast("1000000015")));

    // 1250 carat covers exactly one soldier draw at 1000 and one item draw at 250. The soul stones
    // add up over the three successful draws: 80 + 80 + 20 = 180. HaveSoldier is 1 after two draws
    // of soldier 2 because it counts copies beyond the first.
    player.m_Carat_New = 1250;
    player.RewardSoldierGacha(4, 1000);
    EXPECT_EQ(player.FindSoldier(2)->HaveSoldier, 1);
    player.RewardItemGacha(301, 250);
    EXPECT_EQ(ports.reward, (RewardInfo{301, 20, 0, 2, 0}));
    EXPECT_TRUE(player.FindItem(2));
    EXPECT_EQ(std::tuple(player.m_Carat_New, player.m_SoulStone_New), std::tuple(0, 180));
}

TEST_F(Draws, GapInTheTablesCostsNothing) {
    // Carat and a ticket are supplied so that lack of funds cannot be the reason for a refusal.
    // The row has to be found before anything is charged or a box is removed.
    player.m_Carat_New = 9000;
    player.SoldierTicket(3) = 1;
    const auto box = GiveReadyBox(2);
    const auto before = Snapshot();
    player.RewardSoldierGacha(5, 2000);
    player.RewardItemGacha(303, 1000);
    player.RewardBox(box, false, false);
    player.RewardBoxAll({box});
    EXPECT_FALSE(player.SoldierBuyListChange(true));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(ports.Count("Present"), 0);
}

TEST_F(Draws, RevealsAndHandOversPayNothing) {
    ports.tab = ContentsState::Item;
    const auto before = Snapshot();
    // The steps ending in _2 just show a result. The granting is done by the _1 steps, which
    // GiveSoldier and GiveItem call, so running a _2 step alone must not change the save.
    EXPECT_FALSE(player.RewardSoldierGacha_LastStep_2(555));
    EXPECT_TRUE(player.RewardSoldierGacha_LastStep_2(1));
    EXPECT_TRUE(player.RewardSoldierGacha_LastStep_2(24));
    EXPECT_TRUE(player.AddEquip_2(1));
    player.RewardTypeDungeon(true);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_THAT(ports.Take(), ElementsAre("RevealSoldier false false", "RebuildItemList", "RefreshItemBadge",
                                          "StopBattle", "PresentDungeonResult true"));
}

TEST_F(Draws, FreeHonorIsPaidBeforeItIsShown) {
    std::set<int> honors;
    for (int i = 0; i < 10'000; ++i) {
        const BigInteger before = player.m_Honor_New;
        player.RewardFreeHonor();
        const int honor = (player.m_Honor_New - before).ToInt();
        ASSERT_EQ(ports.calls.back(), "PresentReward 102");
        ASSERT_EQ(ports.reward->Honor, honor);
        honors.insert(honor);
        ports.Take();
    }
    // Both ends of the range can be drawn. Even with 1001 equally likely amounts, 10'000 draws
    // would miss one of the ends only about once in 11'000 runs.
    EXPECT_EQ(std::pair(*honors.begin(), *honors.rbegin()), std::pair(500, 1500));
}

TEST_F(Boxes, StageDropsATimedBoxUntilTheListIsFull) {
    player.RewardStage();
    EXPECT_THAT(ports.Take(), ElementsAre("HideBonusBox", "PlayBoxDrop 1", "RefreshBadges"));
    EXPECT_EQ(player.Box[0]->EndTime, player.GameTime.AddMinutes(15));
    EXPECT_FALSE(player.Box[0]->Success);

    AttributeOf(SkillType::Increase_BoxOpenInstant)->Level = 1;
    // With the attribute set, offline boxes arrive ready. The loop relies on the call returning
    // something other than 1 once the list holds 30 boxes. A further stage then adds no box but
    // still updates the stage achievement.
    while (player.RewardOffLineStage() == 1)
        EXPECT_TRUE(player.Box.back()->Success);
    player.m_Stage = 7;
    player.RewardStage();
    EXPECT_EQ(player.Box.size(), 30U);
    EXPECT_EQ(AchievementOf(11)->Condition, 7);
}

TEST_F(Boxes, PaysOnceAndOnlyWhenReady) {
    const auto box = GiveReadyBox(1);
    box->Success = false;
    player.RewardBox(box, false, false);
    EXPECT_THAT(ports.Take(), ElementsAre("RefreshBadges"));

    box->Success = true;
    player.RewardBox(box, false, false);
    // The box has left the player's list, but the test's shared pointer keeps it alive. Neither
    // this call nor RewardBoxAll may pay for it again.
    player.RewardBox(box, false, false);
    player.RewardBoxAll({box});
    EXPECT_EQ(ports.reward, (RewardInfo{1, 20, 3, 1, 0}));
    EXPECT_EQ(std::tuple(player.m_Honor_New, player.m_Carat_New, player.FindItem(1)->Count),
              std::tuple(1020, 3, 0));
    EXPECT_EQ(AchievementOf(21)->Condition, 1);
    EXPECT_THAT(player.Box, IsEmpty());
}

TEST_F(Boxes, OpeningAllPaysTheSumsInOneGrant) {
    for (int i = 0; i < 3; ++i)
        GiveReadyBox(1);
    // The player's own list is passed in, so the call has to cope with emptying the list it was
    // given. Three boxes of 20 honor and 3 carat become 60 and 9 in one grant, and three copies of
    // item 1 leave a Count of 2.
    player.RewardBoxAll(player.Box);
    EXPECT_THAT(ports.allBoxes, testing::FieldsAre(60, 9, ElementsAre(1, 1, 1)));
    EXPECT_EQ(ports.Count("ShowGain 2"), 1);
    EXPECT_EQ(std::tuple(player.m_Honor_New, player.FindItem(1)->Count, AchievementOf(21)->Condition),
              std::tuple(1060, 2, 3));
    EXPECT_THAT(player.Box, IsEmpty());
}

TEST_F(Boxes, FreeBoxHoldsASoldierThreeTimesInTen) {
    const auto box = std::make_shared<BoxCellData>(DBMgr::Get<DBBox>(101));
    box->Success = true;
    std::set<int> honors;
    for (int i = 0; i < 1000; ++i) {
        player.RewardBox(box, true, true);
        honors.insert(ports.reward->Honor);
    }
    EXPECT_THAT(honors, ElementsAre(7, 8));
    EXPECT_NEAR(player.FindSoldier(3)->HaveSoldier, 300, 50);
    // Each of the 1000 openings gives either soldier 3 or item 2. The first of each creates the
    // record without raising its count, which leaves 998.
    EXPECT_EQ(player.FindSoldier(3)->HaveSoldier + player.FindItem(2)->Count, 998);
    EXPECT_EQ(AchievementOf(3)->Condition, 0);

    // With the last argument false the opening counts for achievement 3 and sets the next free box
    // time eight hours ahead; the thousand openings above left that achievement at 0.
    player.RewardBox(box, true, false);
    EXPECT_EQ(AchievementOf(3)->Condition, 1);
    EXPECT_EQ(player.m_LastFreeBoxTime, player.GameTime.AddHours(8));
}

TEST_F(Boxes, OnlyABoxWhoseTimerHasNotStartedCanBeDiscarded) {
    const auto started = GiveReadyBox(1);
    started->Open = true;
    player.RemoveBox(GiveReadyBox(1));
    player.RemoveBox(started);
    EXPECT_THAT(player.Box, ElementsAre(started));
}

TEST_F(Achievements, SurplusCarriesAlongTheChainInKeyOrder) {
    // Achievement 21 takes 5 of the 12 and hands the other 7 to 22, the next in its chain. The
    // daily achievement 2 is outside that chain, so it measures the full 12 and stops at its own
    // goal of 3.
    player.UpdateAchievement(AchievementType::BoxOpen, 12);
    EXPECT_EQ(std::tuple(AchievementOf(21)->Success, AchievementOf(21)->Condition), std::tuple(true, 5));
    EXPECT_EQ(std::tuple(AchievementOf(22)->Success, AchievementOf(22)->Condition), std::tuple(false, 7));
    EXPECT_EQ(std::tuple(AchievementOf(2)->Success, AchievementOf(2)->Condition), std::tuple(true, 3));

    player.UpdateAchievement(AchievementType::BoxOpen, BigInteger("99999999999999999999"));
    EXPECT_EQ(std::tuple(AchievementOf(22)->Success, AchievementOf(22)->Condition), std::tuple(true, 10));
}

TEST_F(Achievements, StageGoalsMeasureTheStageWhichMayFall) {
    // A stage goal is given the stage itself, not an amount to add: 13 shows the full 25 although
    // 12 was completed by the same update, and a later 1 replaces the 25.
    player.UpdateAchievement(AchievementType::StageClear, 25);
    EXPECT_TRUE(AchievementOf(12)->Success);
    EXPECT_EQ(AchievementOf(13)->Condition, 25);
    player.UpdateAchievement(AchievementType::StageClear, 1);
    EXPECT_EQ(AchievementOf(13)->Condition, 1);
}

TEST_F(Achievements, ClaimPaysOnceAndADailyOneCountsTowardsAllClear) {
    player.RewardAchievement(AchievementOf(2), AchievementSubType::Daily);
    EXPECT_EQ(player.m_Carat_New, 0);

    player.UpdateAchievement(AchievementType::BoxOpen, 3);
    player.RewardAchievement(AchievementOf(2), AchievementSubType::Daily);
    player.RewardAchievement(AchievementOf(2), AchievementSubType::Daily);
    EXPECT_EQ(player.m_Carat_New, 20);
    EXPECT_EQ(AchievementOf(41)->Condition, 0);

    ports.Take();
    player.RewardAchievement(AchievementOf(1), AchievementSubType::Daily);
    EXPECT_THAT(ports.Take(), ElementsAre("ShowBalance 3 120", "ShowGain 3 100", "RefreshAutoQuestCover 3",
                                          "PresentReward 101", "RefreshDailyAllClear", "RefreshBadges"));

    // This call only presents the doubled amount. The second 100 is paid by
    // RewardAchievement_DirectCarat, which takes the balance from 120 to 220.
    player.RewardAchievementDouble();
    EXPECT_EQ(ports.Take().back(), "PresentDoubledCarat 100");
    player.RewardAchievement_DirectCarat();
    EXPECT_THAT(ports.Take(),
                ElementsAre("RefreshAchievementCarat 1", "ShowBalance 3 220", "ShowGain 3 100"));
    EXPECT_EQ(AchievementOf(41)->Condition, 100);
}

} // namespace
} // namespace ruvenhall
