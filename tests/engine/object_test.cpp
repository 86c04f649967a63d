/*
 * Checks the object tree and what builds it: component callbacks, destruction, transforms, scene
 * loads, templates and their error messages, and the device's clock and locale. A `Probe` writes
 * its callbacks into a string, which turns the order of a whole life into one comparison. Layouts
 * are written as content files and then loaded or instantiated, so the messages can be checked
 * down to file and line.
 */
#include "engine/probe.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "support/scene_fixture.h"

#include <gmock/gmock.h>

namespace ruvenhall {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Objects = SceneFixture;

TEST_F(Objects, CallbacksFollowTheLifeOfTheHierarchy) {
    std::string log;
    Object& parent = Object::Create("Parent");
    // The probe sits on the child, so what the log shows of activation and destruction has come
    // down from the parent.
    const Handle<Probe> probe = Object::Create("Child", &parent).Add<Probe>(log);
    Step(2);
    parent.SetActive(false);
    Step();
    // The child is inactive when the pause begins, so it hears no "pause ", but it is active again
    // when the pause ends and hears "resume ".
    engine->SetPaused(true);
    parent.SetActive(true);
    engine->SetPaused(false);
    Step();
    engine->Quit();
    // A second quit adds nothing to the log.
    engine->Quit();
    parent.Destroy();

    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Owner(), std::logic_error);
    EXPECT_EQ(TryFindObject("Child"), nullptr);
    Step();
    EXPECT_EQ(log, "create enable start update update disable enable resume update quit disable destroy ");
}

TEST_F(Objects, OneDestroyedInAFrameIsNotSteppedInIt) {
    std::string first, second;
    Object& parent = Object::Create("Parent");
    Object& child = Object::Create("Child", &parent);
    // Both probes start before either updates, so the child logs "start " in the very frame in
    // which the parent's update destroys it, and gets no update.
    parent.Add<Probe>(first).onUpdate = [&] {
        child.Destroy();
        parent.Destroy();
    };
    child.Add<Probe>(second);
    Step(2);
    EXPECT_EQ(second, "create enable start disable destroy ");
    EXPECT_EQ(CountObjects(), 0U);
}

TEST_F(Objects, WorldPositionsGoThroughEveryParentAndSurviveAMove) {
    Object& outer = Object::Create("Outer");
    outer.position = {10, 0, 1};
    outer.SetScale(2);
    outer.rotation.z = 90;
    Object& inner = Object::Create("Inner", &outer);
    inner.position = {3, 0, 2};
    // (3, 0) doubled is (6, 0), turned by 90 degrees (0, 6), and moved by outer's (10, 0) it is
    // (10, 6).
    EXPECT_LT(Length(Vec2(inner.WorldPosition()) - Vec2(10, 6)), 1e-4f);

    Object& mirror = Object::Create("Mirror");
    // A negative scale mirrors, which is the hard case for keeping a transform in place. Comparing
    // the point (1, 2) and not just the origin covers rotation and scale too.
    mirror.scale = {-4, 4, 1};
    const Affine before = inner.WorldTransform();
    inner.SetParentInPlace(&mirror);
    EXPECT_LT(Length(inner.WorldTransform() * Vec2(1, 2) - before * Vec2(1, 2)), 1e-4f);
    // Depths add up without the scale: 1 + 2.
    EXPECT_EQ(inner.WorldPosition().z, 3);
}

TEST_F(Objects, ASceneLoadHoldsUntilReleasedAndSparesWhatIsKept) {
    content.Write("Scene/Next.xml", "<Scene><Object name='New'/></Scene>");
    const Handle<Object> old = Object::Create("Old"), kept = Object::Create("Kept");
    kept->KeepAcrossScenes();

    const auto load = Scenes::Load("Next");
    load->allowSceneActivation = false;
    // However many steps pass, progress waits at 0.9 and the old scene stays until activation is
    // allowed.
    Step(5);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);

    load->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && kept && !old && TryFindObject("New"));
}

TEST_F(Objects, PiecesFillTheirHolesAndSlots) {
    // A hole may carry a default after "=", as size and extra do. The content of an `Include` goes
    // where the `Slot` stands.
    content.Write("Frame.xml", R"(<Panel name="{name}" size="{size=200 100}">
        <Object name="Extra" if="{extra=}"/><Object name="Body"><Slot/></Object></Panel>)");
    // The counter starts at 1, so "{i}0 0" places the second item at x = 20.
    content.Write("Card.xml", R"(<Include file="Frame" name="Card">
        <Repeat count="2"><Object name="Item{i}" at="{i}0 0"/></Repeat></Include>)");
    const Object& card = Resources::LoadTemplate("Card")->Instantiate();

    EXPECT_EQ(card.name, "Card(Clone)");
    EXPECT_EQ(card.TryFind("Extra"), nullptr);
    EXPECT_EQ(card.Find("Body/Item2").position.x, 20);
    EXPECT_THAT(
        [&] { card.Find("Item3"); },
        ThrowsMessage<std::runtime_error>(HasSubstr("Frame.xml:1: \"Card(Clone)\" has no object \"Item3\"")));
}

TEST_F(Objects, ABrokenSceneNamesItsFileAndLine) {
    content.Write("Loop.xml", "<Include file='Loop'/>");
    const std::pair<std::string, std::string> cases[]{
        {"<Object></Panel>", ".xml:2: Start-end tags mismatch"},
        {"\n<Spirte/>", ".xml:3: <Spirte>: there is no such component"},
        {"<Panel dept='3'/>", ".xml:2: <Panel>: the attribute \"dept\" means nothing here"},
        {"<Object at='1 x'/>", ".xml:2: <Object>: at=\"1 x\" should be"},
        {"<Sprite sprite='Nowhere'/>", ".xml:2: <Sprite>: there is no sprite \"Nowhere\""},
        {"<Object name='{who}'/>", ".xml:2: <Object>: nothing fills {who}"},
        {"<Include file='Gone'/>", ".xml:2: <Include>: there is no file \"Gone.xml\""},
        {"<Include file='Loop'/>", "Loop.xml:1: <Include>: \"Loop\" includes itself"},
        {"<Animation><clip name='a' length='1'><track keys='1:0 0:1'/></clip></Animation>", "out of order"},
    };
    for (const auto& [layout, message] : cases)
        EXPECT_THAT([&] { Open(layout); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
}

TEST_F(Objects, ALongFrameIsCappedButTheClockIsNot) {
    const DeviceTime before = Device::Now();
    engine->Step(5);
    // Only the step that the game sees is cut; the device's clock moves on by the full five
    // seconds.
    EXPECT_EQ(Time::Delta(), Engine::LongestFrame);
    EXPECT_EQ(Device::Now() - before, std::chrono::seconds(5));
}

TEST(DeviceLocale, UsesThePhonesCodes) {
    // Indonesian and Norwegian get the older codes "in" and "no". What follows a dot or an at sign
    // is dropped, "C" and an empty name fall back to "en US", and a language alone leaves the
    // country empty.
    const std::pair<const char*, const char*> cases[]{
        {"ko_KR.UTF-8", "ko KR"}, {"id_ID", "in ID"}, {"nb_NO@euro", "no NO"},
        {"C.UTF-8", "en US"},     {"", "en US"},      {"fi", "fi "}};
    for (const auto& [name, expected] : cases) {
        const DeviceLocale locale = DeviceLocale::Parse(name);
        EXPECT_EQ(locale.language + " " + locale.country, expected);
    }
}

} // namespace
} // namespace ruvenhall
