/*
 * Follows single units through a battle: walking, choosing a target, striking, being held, dying
 * and returning, along with their missiles, the dragon and the camera. Units are placed by hand on
 * an emptied field with known speed, reach and hit points, so positions and times can be worked
 * out in advance. Play moves the game clock together with the frames, which revivals and holds
 * depend on, while Step runs bare frames. The last test drives the state machine alone, with no
 * battle unit.
 */
#include "battle_fixture.h"
#include "engine/camera.h"
#include "engine/puppet.h"

namespace ruvenhall {
namespace {

class Units : public BattleFixture {
protected:
    // Without this the new player's own squad would join in and upset the positions and targets.
    Units() { EmptyField(); }

    static float X(const FSMObject& unit) { return unit.Owner().position.x; }
    static float CameraX() { return CameraMgr::Instance().BattleUICamera->Owner().position.x; }

    /// A unit that neither walks nor reaches anyone.
    FSMObject& PlaceDummy(ObjectTeam team, float x) {
        FSMObject& unit = Place(team, x);
        unit.NowStatus.MoveSpeed = 0;
        // The back design belongs to the unit just placed, so this has to come before another
        // Place.
        designs.back().AttackRange = 0;
        return unit;
    }
};

TEST_F(Units, WalkIntoReachFightToTheDeathAndWalkOn) {
    FSMObject& soldier = Place(ObjectTeam::Player, 300);
    FSMObject& enemy = PlaceDummy(ObjectTeam::Enemy, 600);
    // Two hits are enough whatever the spread, since the weakest are worth 75 each.
    enemy.HP = 150;
    Play(1);
    EXPECT_NEAR(X(soldier), 380, 0.1);
    EXPECT_EQ(soldier.Ani->Alpha(), 1);

    player.SpeedUp_Skill_Use = true;
    Play(0.5f);
    // The speed-up doubles the pace to 160 a second, so half a second covers another 80.
    EXPECT_NEAR(X(soldier), 460, 0.1);
    Play(0.4f);
    // Reach is 100 and the enemy stands at 600, so the walk ends near 500 after a further quarter
    // of a second.
    EXPECT_NEAR(X(soldier), 500, 3);
    EXPECT_EQ(soldier.Target(), &enemy);

    const BigInteger gold = player.m_Gold;
    stages.NowStageEnemyGold = 1000;
    Play(3);
    EXPECT_TRUE(enemy.IsDead());
    enemy.SetDamage(1, "");
    Play(2);
    EXPECT_GT(X(soldier), 700);
    EXPECT_FALSE(enemy.Ani->ActiveSelf());
    EXPECT_THAT((player.m_Gold - gold).ToInt(), testing::AnyOf(2000, 3000));
}

TEST_F(Units, NeitherStrikeNorStepAtExactlyTheirReach) {
    const FSMObject& soldier = Place(ObjectTeam::Player, 300);
    FSMObject& enemy = PlaceDummy(ObjectTeam::Enemy, 400);
    // Reach is measured to the enemy's hit point, not to its origin. The shift puts that point at
    // exactly 400, which is 100 from the soldier: the reach itself, and not yet within it.
    enemy.Owner().position.x -= enemy.DummyHit->position.x;
    ASSERT_EQ(X(enemy) + enemy.DummyHit->position.x, 400);
    Step();
    EXPECT_EQ(X(soldier), 300);
    EXPECT_EQ(soldier.Target(), nullptr);
    // Its way then lies towards the base, and the first step brings the enemy within reach.
    Step(2);
    EXPECT_EQ(soldier.Target(), &enemy);
}

TEST_F(Units, StandStillBehindTheLoadingCover) {
    const FSMObject& soldier = Place(ObjectTeam::Player, 300);
    screen.covered = true;
    Play(1);
    EXPECT_EQ(X(soldier), 300);
}

TEST_F(Units, PreferTheBaseToANearerDefender) {
    const FSMObject& soldier = Place(ObjectTeam::Player, 880);
    PlaceDummy(ObjectTeam::Enemy, 890);
    Step();
    // The defender is only 10 away, yet the base is chosen.
    EXPECT_EQ(soldier.Target(), &EnemyBase());
}

TEST_F(Units, UseTheirSkillByItsChance) {
    FSMObject& soldier = Place(ObjectTeam::Player, 300);
    soldier.NowStatus.SkillInvoke = 10;
    // The enchantment lifts the chance from 10 to 20 percent, so 4000 of 20,000 attacks should be
    // skills. The tolerance is about three standard deviations.
    soldier.Soldier->Enchant = 80;
    int skills = 0;
    for (int i = 0; i < 20'000; ++i) {
        BattleMgr::Attack(soldier);
        skills += soldier.ObjState == ObjectState::Skill ? 1 : 0;
    }
    EXPECT_NEAR(skills, 4000, 180);
}

TEST_F(Units, AStunHoldsAFighterForItsTimeButNotAWalker) {
    FSMObject& fighter = Place(ObjectTeam::Player, 550);
    FSMObject& walker = Place(ObjectTeam::Player, 100);
    const FSMObject& enemy = PlaceDummy(ObjectTeam::Enemy, 600);
    // One frame lets the fighter find its enemy, so that the stun meets it fighting and the other
    // soldier still walking.
    Step();
    fighter.SetDebuff(ObjectState::Stun, 2);
    walker.SetDebuff(ObjectState::Stun, 2);
    Play(1.9f);
    EXPECT_EQ(enemy.HP, 1000);
    // The walker is on its way again before its 2 seconds are up.
    EXPECT_EQ(walker.ObjState, ObjectState::Walk);
    Play(1);
    EXPECT_LT(enemy.HP, 1000);
}

TEST_F(Units, AFallenSoldierReturnsAtTheBaseButNotInADungeon) {
    FSMObject& soldier = PlaceDummy(ObjectTeam::Player, 550);
    const FSMObject& enemy = Place(ObjectTeam::Enemy, 600);
    Step();
    Kill(soldier);
    // The revival time of 3 is not the whole wait: the soldier is still dead after 3.9 seconds and
    // back by 4.1.
    Play(3.9f);
    EXPECT_TRUE(soldier.IsDead());
    EXPECT_EQ(enemy.Target(), nullptr);
    Play(0.2f);
    // The position can be exact because this unit does not walk away from the base.
    EXPECT_EQ(X(soldier), 50);
    EXPECT_EQ(soldier.HP, 1000);
    EXPECT_EQ(soldier.HpPercent(), 1);
    EXPECT_TRUE(soldier.Ani->ActiveSelf() && soldier.DummyHp->ActiveSelf());

    stages.State = StageState::TypeDungeon;
    Kill(soldier);
    Play(6);
    EXPECT_TRUE(soldier.IsDead());
}

TEST_F(Units, MissilesHitOnArrivalUnlessEitherEndIsGone) {
    // The cover keeps both units in place, so the distance stays 480 and the states change only
    // where the test sets them.
    screen.covered = true;
    FSMObject& shooter = Place(ObjectTeam::Player, 300);
    FSMObject& target = Place(ObjectTeam::Enemy, 780);
    shooter.TargetObjectList = {target};
    const auto hurts = [&](float seconds) {
        const BigInteger before = target.HP;
        Play(seconds);
        return target.HP < before;
    };

    // An arrow goes by the state at its arrival, a projectile by that at its launch.
    shooter.ObjState = ObjectState::Attack;
    BattleMgr::ArrowPlay(shooter, 18);
    // Over this distance the arrow needs about half a second.
    EXPECT_FALSE(hurts(0.45f));
    EXPECT_TRUE(hurts(0.1f));
    BattleMgr::ArrowPlay(shooter, 18);
    BattleMgr::ProjectionPlay(shooter, 14);
    shooter.ObjState = ObjectState::Idle;
    // Only the projectile lands so early. The arrow arrives during the following second, finds its
    // shooter idle and does no harm.
    EXPECT_TRUE(hurts(0.15f));
    EXPECT_FALSE(hurts(1));

    shooter.ObjState = ObjectState::Attack;
    BattleMgr::ArrowPlay(shooter, 18);
    BattleMgr::ProjectionPlay(shooter, 14);
    player.Reset();
    Play(1);
    // Missiles whose units went with the reset must still clear themselves away.
    EXPECT_THAT(EffectMgr::Instance().ProjectionDummy->Children(), testing::IsEmpty());
}

TEST_F(Units, TheDragonStrikesEveryLivingEnemyButTheBase) {
    const FSMObject& enemy = PlaceDummy(ObjectTeam::Enemy, 600);
    // The two children of the effect camera belong to the running skill, and both have to be gone
    // when it ends.
    EXPECT_TRUE(player.SetGlobalSkill(1));
    EXPECT_EQ(FindObject("World Effect Camera").Children().size(), 2U);
    Play(3.1f);
    EXPECT_EQ(enemy.HP, 500);
    EXPECT_EQ(EnemyBase().HP, 1000);
    EXPECT_THAT(FindObject("World Effect Camera").Children(), testing::IsEmpty());
}

TEST_F(Units, TheCameraFollowsTheFrontAndYieldsToADrag) {
    FSMObject& soldier = PlaceDummy(ObjectTeam::Player, 250);
    PlaceDummy(ObjectTeam::Player, 100);
    PlaceDummy(ObjectTeam::Enemy, 500);
    Step();
    EXPECT_EQ(CameraX(), 30);

    soldier.Owner().position.x = 700;
    Play(0.25f);
    // The glide takes half a second, so at 0.25 the camera is midway between 30 and 445, at about
    // 237.
    EXPECT_NEAR(CameraX(), 237, 15);
    Play(0.3f);
    EXPECT_EQ(CameraX(), 445);
    EXPECT_EQ(FindObject("Map Back Sprite").position.x, 445.5f);

    Drag({100, 300}, {400, 300});
    EXPECT_LT(CameraX(), 250);
    Play(0.35f);
    // Once the drag is over the camera glides back to the front by itself.
    EXPECT_EQ(CameraX(), 445);
    EXPECT_FALSE(CameraMgr::Instance().isDrag);

    Kill(soldier);
    Kill(*player.PlayerTeamObject.back());
    EXPECT_EQ(CameraMgr::Instance().CalcCameraPos().Pos.x, 146);

    // A glide that is under way does not carry over into the next battle.
    Step();
    stages.NextStage();
    Play(1);
    EXPECT_EQ(CameraX(), 0);
}

TEST_F(Units, TheirOwnRoutineRunsEachNewStateOnce) {
    struct Walker : FSMBase {
        Routine Walk() override {
            ++walks;
            return FSMBase::Walk();
        }
        int walks = 0;
    };
    auto& walker = Object::Create("walker").Add<Walker>();
    StartRoutine(walker.Owner(), walker.FSMMain());
    for (const ObjectState state : {ObjectState::Walk, ObjectState::Attack, ObjectState::Walk}) {
        walker.SetState(state);
        // Three frames in each state tell a routine started once per change from one started every
        // frame: the count is 2, not 6.
        Step(3);
    }
    EXPECT_EQ(walker.walks, 2);
}

} // namespace

} // namespace ruvenhall
