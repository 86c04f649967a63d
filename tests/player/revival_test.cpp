/*
 * Checks what a revival pays, what it resets and which follow-up calls it makes. A revival runs as
 * a chain: Revival() starts an effect and leaves its continuation in the recording ports, the
 * first continuation pays and resets the run, the second restarts the stage and saves, and the
 * last calls come after a short delay. The tests drive these steps by hand and read the recorded
 * calls in order.
 */
#include "rules_fixture.h"

namespace ruvenhall {
namespace {

class Revival : public RulesFixture {
protected:
    // The continuation is moved out before it runs, because running it may store the next step in
    // the same slot; clearing the slot afterwards would lose that step.
    void GoOn() { std::exchange(ports.waiting, {})(); }
    // Old calls are dropped first, so later counts belong to this revival alone. The half second
    // at the end is needed for the last calls: LogRevival does not appear until then.
    void Revive() {
        ports.Take();
        player.Revival();
        GoOn();
        GoOn();
        Advance(0.5f);
    }
};

TEST_F(Revival, HonorByStage) {
    // The honor is flat up to stage 30 and then rises on the first stage after a multiple of ten,
    // so 31 to 40 pay 300 and 41 pays 432.
    for (const auto& [stage, honor] : {std::pair{1, 200},
                                       {30, 200},
                                       {31, 300},
                                       {40, 300},
                                       {41, 432},
                                       {50, 432},
                                       {51, 600},
                                       {100, 1608},
                                       {101, 1944},
                                       {1000, 168'108},
                                       {27'000, 123'876'108}}) {
        player.m_Stage = stage;
        EXPECT_EQ(player.RevivalHonor(), honor) << stage;
    }
}

TEST_F(Revival, EachHonorAttributeCountsInWholePercent) {
    const DBSkill first{.Type = SkillType::Increase_Revival_Honor, .Value = 12.9f};
    const DBSkill second{.Type = SkillType::Increase_Revival_Honor, .Value = 3.2f};
    player.Attribute.clear();
    player.m_SoldierTeamLevel = 5;
    player.m_Stage = 30;
    EXPECT_EQ(std::tuple(player.RevivalHonorBonus(), player.RevivalHonorWithBonus()), std::tuple(50, 300));
    player.Attribute.push_back(std::make_shared<AttributeCellData>(&first));
    player.Attribute.push_back(std::make_shared<AttributeCellData>(&second));
    // Each attribute is cut to a whole percent before the sum: 12 + 3, plus 50 for team level 5,
    // makes 65. Adding 12.9 and 3.2 first would give 66. The base of 200 then becomes 330.
    EXPECT_EQ(std::tuple(player.RevivalHonorBonus(), player.RevivalHonorWithBonus()), std::tuple(65, 330));
}

TEST_F(Revival, PaysWithTheOldTeamLevelAndStartsTheRunAgain) {
    player.m_Stage = 1000;
    player.m_SoldierTeamLevel = 5;
    AttributeOf(SkillType::Increase_Revival_Honor)->Level = 1;
    player.Soldier[0]->Level = player.Soldier[0]->Enchant = 50;
    player.Quest[0]->Use = player.Quest[0]->Auto = 1;
    player.m_LastOpenQuestIndex = 1;
    player.GoldUp_Skill_Use = true;

    player.Revival();
    // A second request while the first is still under way is ignored, both here and between the
    // two continuations below; the revival count ends at 1.
    player.Revival();
    EXPECT_THAT(ports.Take(), ElementsAre("PlayRevivalEffect"));
    GoOn();
    EXPECT_THAT(ports.Take(),
                ElementsAre("ShowBalance 2 273334", "ReportLifetimeHonor 272334", "ShowGain 2 272334",
                            "ShowTeamLevel 10", "ReportRevivals 1", "AbandonBattle", "ShowGain 1 40",
                            "ShowBalance 1 40", "SetEnemyGold 1", "ResetQuestTab", "SelectTab 0",
                            "ShowLoadingCover"));
    // The 162 is 100, plus 50 for the old team level 5, plus 12 for the attribute. The payment
    // therefore has to be worked out before the team level rises to 10. 272'334.96 is cut to
    // 272'334.
    EXPECT_EQ(player.m_Honor_New, 1000 + 168'108 * 162 / 100);
    EXPECT_EQ(std::tuple(player.m_Stage, player.LastHighStage, player.m_SoldierTeamLevel, player.m_Gold),
              std::tuple(1, 1000, 10, 40));
    EXPECT_EQ(std::tuple(player.Soldier[0]->Level, player.Soldier[0]->Enchant), std::tuple(1, 50));
    EXPECT_EQ(player.Quest[0]->Use + player.Quest[0]->Auto + player.m_LastOpenQuestIndex, 0);

    ports.Take();
    player.Revival();
    GoOn();
    EXPECT_THAT(ports.Take(), ElementsAre("ShowInterstitial", "RestartStage", "CloseRevival",
                                          "HideLoadingCover", "StopStageFade", Toast("1000000028"),
                                          "OpenPlayerInfo", "SilenceRevivalReminder"));
    EXPECT_EQ(Util::FileToByteArray("RData"), Snapshot());
    EXPECT_EQ(player.m_RevivalCount, 1);
}

TEST_F(Revival, TeamLevelNeverFallsAndStopsAtItsCap) {
    // The new level is the stage divided by 100, as in 1234 to 12, but a lower result leaves the
    // old level in place, and 250 is held at 230.
    for (const auto& [stage, before, after] :
         {std::tuple{99, 1, 1}, {150, 3, 3}, {1234, 10, 12}, {25'000, 200, 230}}) {
        player.m_Stage = stage;
        player.m_SoldierTeamLevel = before;
        Revive();
        EXPECT_EQ(player.m_SoldierTeamLevel, after);
    }
}

TEST_F(Revival, AsksForAReviewTheSecondFourthAndEighthTime) {
    std::vector<int> asked;
    while (player.m_RevivalCount < 9) {
        Revive();
        if (ports.Count("AskForReview") > 0)
            asked.push_back(player.m_RevivalCount);
    }
    EXPECT_THAT(asked, ElementsAre(2, 4, 8));
    EXPECT_EQ(ports.calls.back(), "LogRevival 9");
}

TEST_F(Revival, UploadsTheRankOnlyWithANicknameAndAnAcceptableVersion) {
    // Server value 0 leads to a version check instead of an upload, 1 to the upload and 2 to
    // neither. Without a nickname even value 1 does nothing.
    for (const auto& [nickname, server, checks, uploads] :
         {std::tuple{false, 1, 0, 0}, {true, 0, 1, 0}, {true, 1, 0, 1}, {true, 2, 0, 0}}) {
        ports.nickname = nickname;
        player.Connected_Server = server;
        Revive();
        EXPECT_EQ(std::tuple(ports.Count("CheckVersion"), ports.Count("UploadRank")),
                  std::tuple(checks, uploads));
    }
}

} // namespace
} // namespace ruvenhall
