/*
 * Runs effects in the battle and on a bare scene, and checks when they end and where they carry
 * their objects. The tests move time on with Advance or with the flight's own Move, then look at
 * the objects that remain or at what is drawn.
 */
#include "battle/effect_components.h"
#include "battle_fixture.h"
#include "engine/device.h"
#include "support/scene_fixture.h"

namespace ruvenhall {
namespace {

using Effects = BattleFixture;

TEST_F(Effects, LastTheirOwnTimeOnTheGamesClock) {
    EmptyField();
    EffectMgr& effects = EffectMgr::Instance();
    Object& anchor = Object::Create("anchor");
    effects.Play("Hit-Spark", anchor, {1, 1, 1}, false);
    effects.Stun("Skill-Stun", anchor, {1, 1, 1}, 3);
    effects.GroundPlay("Ground-Fire", EnemyBase(), ObjectTeam::Player);
    const auto showing = [&] { return anchor.Children().size() + effects.GroundDummy->Children().size(); };

    Time::SetScale(0);
    // These 5 seconds would outlast the longest effect, which is over after 4.9, so they must not
    // count while the scale is 0.
    Advance(5);
    Time::SetScale(1);
    Advance(0.9f);
    for (const std::size_t expected : {3, 2, 1, 0}) {
        Advance(1);
        EXPECT_EQ(showing(), expected);
    }
}

TEST_F(Effects, AShootCarriesOneObjectToTheOtherAndThenEnds) {
    Object& from = Object::Create("from");
    Object& to = Object::Create("to");
    to.position = {4, 2, 0};
    const Handle<EffectShoot> shoot = Object::Create("shoot").Add<EffectShoot>();
    shoot->StartObject = from;
    shoot->EndObject = to;

    Advance(0.5f);
    EXPECT_NEAR(from.position.x, 2, 0.1f);
    Advance(0.6f);
    EXPECT_EQ(from.position, to.position);
    EXPECT_FALSE(shoot);
}

TEST_F(Effects, AThrownArrowClimbsToItsPeakAndLandsOnItsMark) {
    Object& arrow = Object::Create("arrow");
    EffectMgr::ArrowMove flight(arrow, {0, 1, 0}, {6, 3, 0}, 2);
    flight.PreCalculate();
    float top = 0;
    while (flight.Move(0.05f))
        top = std::max(top, arrow.position.y);

    // The peak lies 2 above the higher end: 3 + 2 = 5, not 1 + 2.
    EXPECT_NEAR(top, 5, 0.01f);
    EXPECT_NEAR(arrow.position.x, 6, 0.001f);
    EXPECT_NEAR(arrow.position.y, 3, 0.001f);
}

using PausedEffects = SceneFixture;

TEST_F(PausedEffects, ParticlesWithTheirOwnTimeGoOnAtHalfSpeed) {
    Open("<Particles sprite='Plain' count='1' life='1'/>");
    FindObject("Particles").Add<ParticleTime>();
    Time::SetScale(0);
    // At half speed a life of 1 second lasts 2, so the particle shows at 1.8 and is gone at 2.2.
    Advance(1.8f);
    EXPECT_FALSE(Draw().Vertices().empty());
    Advance(0.4f);
    EXPECT_TRUE(Draw().Vertices().empty());
}

} // namespace
} // namespace ruvenhall
