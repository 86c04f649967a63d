/*
 * Follows battles from one stage to the next: who wins, which stage and map come next, what is
 * reported, and how squads, dungeons and bonus boxes are set up. Most outcomes are forced through
 * Finish, which fells a base and then plays the part of the screen. The recording screen and
 * services keep what the stage manager asks of them, and the tests compare those records with the
 * player's state. The last tests cover feedback on the battlefield: pooled texts and a pulsing
 * badge.
 */
#include "battle/feedback/hud_feedback.h"
#include "battle_fixture.h"
#include "engine/collider.h"
#include "player/ports/reward_screens_port.h"
#include "widgets/sprite.h"

namespace ruvenhall {
namespace {

using testing::ElementsAre;

class Stages : public BattleFixture {
protected:
    /// Brings down a base, and runs both halves of the fade.
    void Finish(WinType outcome) {
        Kill(outcome == WinType::Win ? EnemyBase() : PlayerBase());
        // The recording screen only notes that a fade was asked for, so the end of each half has
        // to be reported here, in this order, for the next stage to begin.
        stages.UpdateFade(ObjectFade::FadeInEnd, nullptr);
        stages.UpdateFade(ObjectFade::FadeOutEnd, nullptr);
    }

    static std::string Map() { return FindObject("Map Front Sprite").Get<Sprite>().SpriteName(); }
};

TEST_F(Stages, ANewSquadWinsItsFirstBattleByItself) {
    // A fade is asked for once a base has fallen, so the loop stops at the end of the battle, or
    // after 90 seconds.
    for (int second = 0; second < 90 && screen.fades.empty(); ++second)
        Play(1);
    EXPECT_EQ(stages.WinLoseType, WinType::Win);
    EXPECT_TRUE(EnemyBase().PortalOpen->ActiveSelf());
}

TEST_F(Stages, MoveByTheOutcomeWithinTheirBounds) {
    // The maps fit stage / 10 % 7 + 1 in whole numbers: 200 gives 20, then 6, then BattleMap07,
    // and 27,000 gives 2700, then 5, then BattleMap06. The first and last rows sit on the bounds,
    // where the stage stays as it is.
    const struct {
        int stage;
        WinType outcome;
        int next;
        const char* map;
    } cases[] = {
        {1, WinType::Lose, 1, "BattleMap01"},          {9, WinType::Win, 10, "BattleMap02"},
        {70, WinType::Lose, 69, "BattleMap07"},        {199, WinType::Win, 200, "BattleMap07"},
        {27'000, WinType::Win, 27'000, "BattleMap06"},
    };
    for (const auto& c : cases) {
        player.m_Stage = c.stage;
        // Cleared beforehand, so that the check below shows the change of stage setting it again.
        player.SaveData_Able = false;
        screen.fades.clear();
        Finish(c.outcome);
        EXPECT_EQ(player.m_Stage, c.next);
        EXPECT_EQ(screen.stage, std::to_string(c.next));
        EXPECT_EQ(Map(), c.map);
        EXPECT_THAT(screen.fades, ElementsAre(ObjectFade::FadeInStart, ObjectFade::FadeOutStart));
        EXPECT_EQ(stages.State, StageState::Start);
        EXPECT_TRUE(player.SaveData_Able);
    }
}

TEST_F(Stages, ALuckyWinSkipsOneInWholePercent) {
    const auto attribute = AttributeOf(SkillType::Increase_Clear_Stage);
    // The attribute is pointed at a changed copy, which leaves the loaded table row alone. With
    // UpgradeValue at 0, Value alone makes up the chance.
    DBSkill luck = *attribute->DB;
    luck.UpgradeValue = 0;
    attribute->DB = &luck;
    luck.Value = 100;
    Finish(WinType::Win);
    EXPECT_EQ(player.m_Stage, 3);

    // 0.99 is cut to 0 percent, so 400 wins add exactly 400 stages to the 3.
    luck.Value = 0.99f;
    for (int i = 0; i < 400; ++i)
        Finish(WinType::Win);
    EXPECT_EQ(player.m_Stage, 403);
    EXPECT_EQ(services.adReloads, 402 / 11);
}

TEST_F(Stages, ReportEachNewHighOnce) {
    player.m_Stage = 99;
    // The stage goes 100, 101, 100, 101. The second arrival at 101 is no new high and adds no
    // score.
    for (const WinType outcome : {WinType::Win, WinType::Win, WinType::Lose, WinType::Win})
        Finish(outcome);
    EXPECT_THAT(services.reports, ElementsAre("score 100", "clear 100", "score 101", "stageclear_100"));
}

TEST_F(Stages, OnlyTheFirstBaseToFallDecides) {
    Kill(EnemyBase());
    // The player's base falls as well, but the win already stands: the stage rises to 2, and only
    // one pair of fades is asked for.
    Finish(WinType::Lose);
    EXPECT_EQ(player.m_Stage, 2);
    EXPECT_EQ(screen.fades.size(), 2U);
}

TEST_F(Stages, SquadsComeOnOneByOneAndEnemiesWithoutThePlayersBonuses) {
    player.m_SoldierTeamLevel = 50;
    player.SpeedUp_Skill_Use = true;
    player.m_Stage = 250;
    stages.NextStage();
    stages.StageStart();

    // Stage 250 takes its squad from row 150 but its strength from level 250. The count adds 1 for
    // the base, and another for a boss if the row has one.
    const DBStage& row = *DBMgr::Get<DBStage>(150);
    const UnitList& enemies = player.EnemyTeamObject;
    ASSERT_EQ(enemies.size(), 1U + row.EnemyCount + (row.Boss > 0 ? 1 : 0));
    EXPECT_EQ(enemies[1]->NowStatus.Attack,
              enemies[1]->Soldier->DB->Attack * DBMgr::Get<DBLevel>(250)->BigInc());
    Play(0.8f);
    const auto shown = [](const auto& unit) { return unit->ActiveSelf() && unit->IsMobile(); };
    // Both lists are full from the start; what grows with time is the number of units that are
    // active.
    EXPECT_EQ(std::ranges::count_if(enemies, shown), 2);
    EXPECT_EQ(std::ranges::count_if(player.PlayerTeamObject, shown), 3);
}

TEST_F(Stages, TheSquadMarchesByGradeUntilItsRowsAreNumbered) {
    const auto leader = [this] {
        stages.SetStage(1);
        // The base holds place 0, so the first soldier in marching order is at 1.
        return player.PlayerTeamObject[1]->Soldier;
    };
    int number = 4;
    for (const auto& member : player.Soldier)
        member->m_Index = number--;
    EXPECT_EQ(leader()->DB->ModelName, "knight3");
    player.Soldier.back()->m_Index = 0;
    EXPECT_EQ(leader(), player.Soldier.back());
}

TEST_F(Stages, ADungeonEndsInItsResultAndLeavesTheStageAlone) {
    struct : RewardScreensPort {
        void PresentDungeonResult(bool win) override { results.push_back(win); }
        std::vector<bool> results;
    } rewards;
    rewards.Connect();

    const auto dungeon = player.Dungeon.front();
    stages.TypeDungeonSetting(dungeon);
    EXPECT_EQ(player.EnemyTeamObject.size(), dungeon->DB->Soldier.size() + 1);
    EXPECT_EQ(EnemyBase().Soldier->Level, dungeon->DB->Level);
    EXPECT_EQ(screen.stage, "Dungeon");
    EXPECT_EQ(Map(), "BattleMap07");

    Kill(PlayerBase());
    // The dungeon was lost when the player's base fell, so this second fall brings no further
    // result.
    Kill(EnemyBase());
    EXPECT_THAT(rewards.results, ElementsAre(false));
    EXPECT_THAT(screen.fades, testing::IsEmpty());
    stages.NextStage();
    EXPECT_EQ(player.m_Stage, 1);
}

TEST_F(Stages, TheBonusBoxPaysGoldOrCaratAndFades) {
    // Units stand still behind the cover, so no battle adds to the gold being counted.
    screen.covered = true;
    const Object& box = FindObject("World Box Sprite");
    const BigInteger gold = player.m_Gold;
    const BigInteger carat = player.m_Carat_New;
    int boxes = 0;
    for (int i = 0; i < 1000; ++i) {
        stages.SetBonusBox();
        // The collider is enabled only when this call brought a box.
        if (!box.Get<Collider>().Enabled())
            continue;
        ++boxes;
        stages.WorldBoxReward();
        Advance(2.1f);
        ASSERT_EQ(box.Get<Sprite>().Alpha(), 0);
    }
    // A carat box pays 3 and a gold box 1 here. About 35 in 100 calls bring a box and one box in
    // five holds carat; the tolerances are some three standard deviations wide.
    const int caratBoxes = (player.m_Carat_New - carat).ToInt() / 3;
    EXPECT_NEAR(boxes, 350, 45);
    EXPECT_NEAR(caratBoxes, 70, 25);
    EXPECT_EQ(player.m_Gold - gold, boxes - caratBoxes);
}

TEST_F(Stages, AnExhaustedPoolDropsTheFeedbackAndRecovers) {
    screen.covered = true;
    const std::size_t objects = CountObjects();
    for (int i = 0; i < 11; ++i)
        EnemyBase().SetDamage(1, "Critical");
    EXPECT_EQ(ObjectPooling::Instance().GetObject("Damage"), nullptr);
    // An empty pool hands out null and creates nothing, so the surplus texts are simply dropped.
    EXPECT_EQ(CountObjects(), objects);
    Advance(0.6f);
    EXPECT_NE(ObjectPooling::Instance().GetObject("Damage"), nullptr);
}

TEST_F(Stages, ABadgePulsesFromItsOwnSizeEveryTime) {
    Object& badge = Object::Create("Badge");
    badge.Add<NewUIComponent>();
    for (int i = 0; i < 2; ++i) {
        Advance(0.5f);
        // Switching the badge off in mid-pulse must not make the swollen size its new base, or the
        // second round would reach 1.2 * 1.2 = 1.44.
        EXPECT_NEAR(badge.scale.x, 1.2f, 0.02f);
        badge.SetActive(false);
        badge.SetActive(true);
    }
}

} // namespace

} // namespace ruvenhall
