/*
 * Checks which object a tap reaches, how a button reacts to press and release, and what a camera's
 * ray hits. Layouts are opened as scenes and taps go through the engine's input as posted events,
 * so drawing order, clipping, panels and cameras all take part. Results are read from click
 * callbacks and from drawn vertex colours.
 */
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/survey.h"
#include "support/scene_fixture.h"

namespace ruvenhall {
namespace {

class Touches : public SceneFixture {
protected:
    /// The name of the object that a tap at `point` clicks.
    std::string Clicked(Vec2 point) {
        // Stays empty when the tap reaches nothing, which is what the clipped case expects.
        std::string name;
        FindObject("Root").Visit([&](Object& object) {
            if (object.TryGet<Collider>())
                OnClick(object, [&](Object& clicked) { name = clicked.name; });
        });
        Tap(point);
        return name;
    }
};

TEST_F(Touches, GoToWhatIsDrawnInFront) {
    // With all else equal the later sibling is in front. A button's depth counts only within its
    // panel, so A in a panel of depth 2 beats B of depth 9 outside it. The clipping panel is 20
    // wide around x = 50, so a tap in the middle misses it although its button reaches there.
    const std::pair<std::string, std::string> cases[]{
        {"<Button name='A' size='99'/><Button name='B' size='99'/>", "B"},
        {"<Button name='A' size='99' depth='1'/><Button name='B' size='99'/>", "A"},
        {"<Button name='A' size='99' at='0 0 -1'/><Button name='B' size='99'/>", "A"},
        {"<Panel depth='2'><Button name='A' size='99'/></Panel><Button name='B' size='99' depth='9'/>", "A"},
        {"<Button name='A' size='99'/><Panel alpha='0'><Button name='B' size='99'/></Panel>", "A"},
        {"<Button name='A' size='99'/><Object name='B'><collider size='99' enabled='false'/></Object>", "A"},
        {"<Button name='A' size='99'/><Button name='B' size='99' scale='0'/>", "A"},
        {"<Panel clip='true' size='20' at='50 0'><Button name='A' size='400'/></Panel>", ""},
        {"<Camera depth='1' sees='3'/><Button name='A' size='99' layer='3'/><Button name='B' size='99'/>",
         "A"},
    };
    for (const auto& [layout, expected] : cases) {
        Open(layout);
        EXPECT_EQ(Clicked(Middle), expected) << layout;
    }
}

TEST_F(Touches, AButtonLooksPressedAndClicksOnlyWhenReleasedOnIt) {
    Open("<Button sprite='Plain'/>");
    int clicks = 0;
    OnClick(FindObject("Button"), [&](Object&) { ++clicks; });
    // A copy, to compare with later drawings.
    const Canvas::Vertex atRest = Draw().Vertices()[0];

    engine->Post({InputEvent::Kind::PointerDown, Middle});
    Step();
    EXPECT_LT(Draw().Vertices()[0].color[0], atRest.color[0]);
    // Released 200 away from where it was pressed: the button looks normal again, but that is no
    // click.
    engine->Post({InputEvent::Kind::PointerUp, Middle + 200.0f});
    Step();
    EXPECT_EQ(Draw().Vertices()[0].color, atRest.color);
    EXPECT_EQ(clicks, 0);

    // A disabled button is darkened as well, without any touch.
    FindObject("Button").Get<Collider>().SetEnabled(false);
    EXPECT_LT(Draw().Vertices()[0].color[0], atRest.color[0]);
}

TEST_F(Touches, AButtonMayDestroyItselfInItsClick) {
    Open("<Button size='99'/>");
    std::string log;
    // The text lives in the handler and is read after the button's destruction, so the handler
    // must last until it returns. The second tap finds no button and adds nothing.
    OnClick(FindObject("Button"), [&log, text = std::string(100, 'x')](Object& button) {
        button.Destroy();
        log += text;
    });
    Tap(Middle);
    Tap(Middle);
    EXPECT_EQ(log.size(), 100U);
}

TEST_F(Touches, ARayFollowsItsCameraAndPassesThroughCovers) {
    Open("<Button name='Box' size='50' at='300 100'/><Sprite name='Cover' size='2000' touch='true'/>");
    Camera& camera = *Camera::Main();
    // The box at x = 300 is now only 100 to the right of what the camera looks at.
    camera.Owner().position.x = 200;
    const Vec2 screen = camera.WorldToScreen(FindObject("Box").WorldPosition());
    EXPECT_LT(Length(screen - Vec2(460, 540)), 0.01f);

    const std::vector<Collider*> hits = camera.RayCast(screen);
    // The cover comes first and does not end the ray, so the box behind it is still found.
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[1]->Owner().name, "Box");
}

} // namespace
} // namespace ruvenhall
