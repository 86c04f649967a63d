/*
 * Checks how long the two kinds of singleton live. A plain one lasts until DiscardSingletons; a
 * component sits on an object named after its class, is updated by each Step and survives a change
 * of scene.
 */
#include "foundation/singleton.h"

#include "engine/scenes.h"
#include "foundation/component_singleton.h"
#include "support/engine_fixture.h"

namespace ruvenhall {

struct PlainMgr : SingleTon<PlainMgr> {
    int value = 1;
};

struct FrameMgr : ComponentSingleTon<FrameMgr> {
    // Asking for the instance from within its own creation must give this object, not start
    // another.
    void OnCreate() override { seenOnCreate = &Instance(); }
    void OnUpdate() override { ++frames; }

    FrameMgr* seenOnCreate = nullptr;
    int frames = 0;
};

namespace {

using Singletons = EngineFixture;

TEST_F(Singletons, APlainOneLastsUntilDiscarded) {
    PlainMgr::Instance().value = 2;
    EXPECT_EQ(PlainMgr::Instance().value, 2);
    DiscardSingletons();
    EXPECT_EQ(PlainMgr::Instance().value, 1);
}

TEST_F(Singletons, AComponentOutlivesScenesAndIsMadeAnewOnceDestroyed) {
    content.Write("Scene/Empty.xml", "<scene/>");
    UseOwnContent();
    EXPECT_EQ(FrameMgr::Instance().seenOnCreate, &FrameMgr::Instance());
    Step(2);
    Scenes::Open("Empty");
    Step();
    EXPECT_EQ(FindObject("FrameMgr").Get<FrameMgr>().frames, 3);

    FindObject("FrameMgr").Destroy();
    // Asked before the next Step, so the destroyed one must already be out of use.
    EXPECT_EQ(FrameMgr::Instance().frames, 0);
    Step();
    Restart(Options());
    EXPECT_EQ(FrameMgr::Instance().frames, 0);
}

} // namespace
} // namespace ruvenhall
