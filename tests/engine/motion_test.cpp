/*
 * Checks things that change over time: easing curves, tweens, coroutine routines, puppets with
 * bone clips and events, clip animations and particle bursts. Most tests build a small scene, move
 * the clock with `Advance` or `Step`, and then read positions, drawn vertices or the fixture's
 * `log`. Routines and callbacks append words to that string, so one comparison shows both what ran
 * and in which order. Several tests destroy or redirect an object from inside its own callback,
 * where lifetimes matter most.
 */
#include "engine/animation.h"
#include "engine/puppet.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "support/scene_fixture.h"

#include <gmock/gmock.h>

namespace ruvenhall {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Motion : public SceneFixture {
protected:
    // Idle loops with Breath halfway through it. Attack has two events at the same time, 0.2,
    // which must come in the order written, and one exactly at its end, 0.5, which must not be
    // lost.
    Puppet& OpenPuppet() {
        content.Write("Doll.xml", R"(<puppet><bone name="root"/><bone name="arm" parent="root" pivot="0 100"/>
            <part bone="arm" sprite="Plain" at="50 100"/>
            <clip name="Idle" length="1" loop="true"><event time="0.5" name="Breath"/></clip>
            <clip name="Attack" length="0.5"><track target="arm" property="angle" keys="0:0 0.2:90"/>
              <event time="0.2" name="Hit" value="3"/><event time="0.2" name="Hit" value="4"/><event time="0.5" name="End"/>
            </clip></puppet>)");
        Open("<Object name='Unit'><rig/><Puppet file='Doll'/><Object name='dummy_e1' at='7 2'/></Object>");
        Puppet& puppet = FindObject("Puppet").Get<Puppet>();
        // An event without a value arrives with 0, so it is logged as "Breath0 ". Tests that need
        // another reaction assign `onEvent` again.
        puppet.onEvent = [this](std::string_view name, int value) {
            log += std::string(name) + std::to_string(value) + " ";
        };
        return puppet;
    }

    std::string log;
};

// The coroutine frame keeps only the pointer, so the string has to outlive the routine.
Routine Inner(std::string* log) {
    co_await Seconds(0.5f);
    *log += "inner ";
}

Routine Outer(std::string* log) {
    *log += "begun ";
    // All before this runs within `StartRoutine` itself; the test sees "begun " before any step.
    co_await EndOfFrame();
    *log += "frame ";
    co_await Inner(log);
    co_await RealSeconds(0.5f);
    *log += "done ";
}

Routine DestroysItsOwner(Handle<Object> owner, std::string* log) {
    // A hundred characters do not fit a string's inner buffer, so the text is on the heap and
    // belongs to the coroutine frame. Reading it after the owner is destroyed shows that the frame
    // lasts until the routine next suspends.
    const std::string local(100, 'x');
    co_await NextFrame();
    owner->Destroy();
    *log += local.substr(99);
    // The owner is gone by now, so the routine is not resumed from here.
    co_await NextFrame();
    *log += "too late";
}

Routine Fails() {
    co_await NextFrame();
    throw std::runtime_error("failed");
}

// The exception has to climb from the awaited routine into this one before it reaches the caller
// of `Step`.
Routine CallsFails() {
    co_await Fails();
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // The loop ends before `Ease::Step`, which jumps by nature, so an ease declared after it would
    // not be checked. Samples a thousandth apart may differ by 0.05 at most.
    for (int ease = 0; ease < static_cast<int>(Ease::Step); ++ease)
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(Ease(ease), i / 1000.0f), Eased(Ease(ease), (i + 1) / 1000.0f), 0.05f)
                << ease << " " << i;
    // The values follow from the curves: 1 - (1 - 0.5)² = 0.75, and 1 - 2^(-10 · 0.1) = 0.5. The
    // back ease overshoots, so it is above 1 before it ends.
    EXPECT_FLOAT_EQ(Eased(*ParseEase("outQuad"), 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(*ParseEase("outExpo"), 0.1f), 0.5f);
    EXPECT_GT(Eased(*ParseEase("outBack"), 0.7f), 1);
}

TEST_F(Motion, ATweenWaitsThenArrivesExactlyAndCanChain) {
    Object& object = Object::Create("Object");
    Tween::MoveLocal(object, {0.1f, 7, 0}, 1).After(0.5f).Then([&] {
        EXPECT_FALSE(Tween::IsRunning(object));
        Tween::Scale(object, 3, 1).PingPong();
    });
    Advance(0.4f);
    // Changed during the delay, at 0.4 of 0.5 seconds. The tween takes its start when the delay
    // ends, so half a second into the move y is halfway from 1 to 7, which is 4.
    object.position.y = 1;
    Advance(0.6f);
    EXPECT_NEAR(object.position.y, 4, 0.1f);
    // The move ends at 1.5 seconds and starts the scaling from 1 to 3. At 3 seconds that has gone
    // up for one second and back for half of one, so it is at 2.
    Advance(2);
    EXPECT_EQ(object.position, Vec3(0.1f, 7, 0));
    EXPECT_NEAR(object.scale.x, 2, 0.1f);

    // Cancelling leaves the value where it was and does not jump to either end.
    Tween::Cancel(object);
    Advance(0.3f);
    EXPECT_NEAR(object.scale.x, 2, 0.1f);
}

TEST_F(Motion, RoutinesNestAndTellScaledTimeFromReal) {
    StartRoutine(Object::Create("Owner"), Outer(&log));
    EXPECT_EQ(log, "begun ");
    // With time stopped the end of the frame still comes, but the half second in `Inner` does not
    // pass.
    Time::SetScale(0);
    Advance(2);
    EXPECT_EQ(log, "begun frame ");
    Time::SetScale(1);
    Advance(0.55f);
    // Now only `RealSeconds` is left to wait for, and it runs on although scaled time stands
    // still.
    Time::SetScale(0);
    Advance(0.55f);
    EXPECT_EQ(log, "begun frame inner done ");
}

TEST_F(Motion, AStoppedRoutineGoesNoFurtherAndAFailingOneIsHeard) {
    Object& owner = Object::Create("Owner");
    RoutineHandle routine = StartRoutine(owner, Outer(&log));
    // By now `Outer` is waiting for `Inner`, so stopping the outer handle has to stop the nested
    // routine too.
    Advance(0.2f);
    routine.Stop();
    Advance(2);
    EXPECT_EQ(log, "begun frame ");

    StartRoutine(owner, CallsFails());
    EXPECT_THROW(Step(), std::runtime_error);
}

TEST_F(Motion, AnObjectMayDestroyItselfFromItsOwnTweenRoutineOrEvent) {
    Puppet& puppet = OpenPuppet();
    // The text belongs to the handler, so reading it after the destruction shows that the handler
    // outlives its own call. A single "e" in the log also shows that the later events of Attack
    // are dropped.
    puppet.onEvent = [&, text = std::string(100, 'e')](std::string_view, int) {
        FindObject("Unit").Destroy();
        log += text.substr(99);
    };
    puppet.Play("Attack");

    Object& tweened = Object::Create("Tweened");
    // A tween of no length whose callback destroys its owner: neither its `Then` nor the owner's
    // other delayed call may run.
    Tween::Value(tweened, 0, 1, 0, [&](float) { tweened.Destroy(); }).Then([&] { log += "too late"; });
    Tween::DelayedCall(tweened, 0.1f, [&] { log += "too late"; });
    Object& routined = Object::Create("Routined");
    StartRoutine(routined, DestroysItsOwner(routined, &log));

    Advance(1);
    EXPECT_EQ(log, "xe");
}

TEST_F(Motion, APuppetRaisesEachEventOnceAndHoldsItsLastPose) {
    Puppet& puppet = OpenPuppet();
    // Idle lasts one second, so two seconds pass Breath at 0.5 and 1.5. Playing an unknown clip
    // afterwards leaves Attack running.
    Advance(2);
    puppet.Play("Attack");
    puppet.Play("Unknown");
    Advance(2);
    EXPECT_EQ(log, "Breath0 Breath0 Hit3 Hit4 End0 ");

    // The arm has turned about its pivot, so the part that lay to its right is now above it.
    const auto& vertices = Draw().Vertices();
    // One quad, whose centre is the midpoint of opposite corners. The part lies at (50, 100), 50
    // right of the pivot (0, 100), so a turn of 90 degrees brings it to (0, 150); up is negative y
    // in the drawing.
    ASSERT_EQ(vertices.size(), 4U);
    EXPECT_LT(Length((vertices[0].position + vertices[2].position) / 2.0f - (Middle - Vec2(0, 150))), 0.01f);

    FindObject("Unit").Get<Rig>().SetFlipped(true);
    EXPECT_EQ(FindObject("dummy_e1").position.x, -7);
    EXPECT_EQ(puppet.Owner().scale.x, -1);
}

TEST_F(Motion, AModelReadAheadIsTheOneThatItsBuildsShow) {
    // Two bones here and one in the file written later, so the count tells which model was used.
    content.Write("Doll.xml", R"(<puppet><bone name="root"/><bone name="arm" parent="root"/>
        <part bone="arm" sprite="Plain" at="0 0"/><clip name="Idle" length="1"/></puppet>)");
    content.Write("Unit.xml",
                  "<Object name='Unit'><Object name='Model'><puppet file='Doll'/></Object></Object>");
    content.Write("Broken.xml", "<Object name='Broken'><Object><puppet file='Nowhere'/></Object></Object>");
    const Template& unit = *Resources::LoadTemplate("Unit");
    unit.ReadAhead();
    // What is on disk now is never read: the build copies the model that was read ahead.
    content.Write("Doll.xml", R"(<puppet><bone name="root"/><clip name="Idle" length="1"/></puppet>)");
    Open("<Object name='Holder'/>");
    Object& built = unit.Instantiate(&FindObject("Holder"));
    EXPECT_EQ(built.Find<Puppet>("Model").Model().bones.size(), 2U);
    EXPECT_THAT([] { Resources::LoadTemplate("Broken")->ReadAhead(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("there is no file \"Nowhere.xml\"")));
}

TEST_F(Motion, AnEventThatChangesTheStateDropsTheRestOfTheClip) {
    Puppet& puppet = OpenPuppet();
    puppet.onEvent = [&](std::string_view name, int) {
        // The first Hit comes at 0.2 and switches to Idle, which drops the second Hit and End.
        // Idle's own Breath would come at 0.2 + 0.5 = 0.7, after the 0.6 seconds played.
        log += name;
        puppet.Play("Idle");
    };
    puppet.Play("Attack");
    Advance(0.6f);
    EXPECT_EQ(log, "Hit");
}

TEST_F(Motion, AClipMovesObjectsAndAnEffectEndsByItself) {
    Open(R"(<Animation play="Rise"><Object name="Spark"/><lifetime seconds="2"/>
        <clip name="Rise" length="1"><track target="Spark" property="y" keys="0:10 1:30:linear"/></clip></Animation>)");
    // A handle and not a reference, because the object is gone at the end: the lifetime of 2
    // seconds runs out before 2.5 and takes the children along.
    const Handle<Object> spark = FindObject("Spark");
    Advance(0.5f);
    EXPECT_NEAR(spark->position.y, 20, 0.5f);
    Advance(1);
    EXPECT_EQ(spark->position.y, 30);
    EXPECT_FALSE(FindObject("Animation").Get<Animation>().IsPlaying());
    Advance(1);
    EXPECT_FALSE(spark);
}

TEST_F(Motion, ABurstDiesOutAndStartsOverWhenActivated) {
    // The count of 12 is cut to the maximum of 8, each drawn as four vertices. Reactivating starts
    // a new burst that shows without another step.
    Open("<Particles sprite='Plain' count='12' max='8' life='1'/>");
    EXPECT_EQ(Draw().Vertices().size(), 8U * 4);
    Advance(1.1f);
    EXPECT_TRUE(Draw().Vertices().empty());
    FindObject("Particles").SetActive(false);
    FindObject("Particles").SetActive(true);
    EXPECT_EQ(Draw().Vertices().size(), 8U * 4);
}

} // namespace
} // namespace ruvenhall
