/*
 * Checks sprites, tweens, grids and the draggable camera through small scenes written in the
 * tests. What is drawn is judged from the canvas's vertices and batches, not from pixels. Motion
 * is judged from widget state after a known number of frames.
 */
#include "widgets/sprite.h"

#include "support/scene_fixture.h"
#include "widgets/widget_tween.h"

#include <cmath>

namespace ruvenhall {
namespace {

using Widgets = SceneFixture;

// Takes four vertices per quad, in order around it. The cross product of the diagonals is twice
// the area: for a square of 100 they are (100, 100) and (-100, 100), which gives 20000 and so
// 10000.
float AreaOf(const Canvas& canvas) {
    float twice = 0;
    const auto& vertices = canvas.Vertices();
    for (std::size_t i = 0; i < vertices.size(); i += 4) {
        const Vec2 one = vertices[i + 2].position - vertices[i].position;
        const Vec2 other = vertices[i + 3].position - vertices[i + 1].position;
        twice += std::abs(one.x * other.y - one.y * other.x);
    }
    return twice / 2;
}

TEST_F(Widgets, SpritesCoverTheShareThatTheyAreFilledTo) {
    // Plain is 100 by 100, so a quarter is 2500. The slider's 5% of 200 is 10 wide, less than the
    // two borders of 10 together. The margins leave 200 - 10 - 30 by 100 - 20 - 40, or 160 * 40 =
    // 6400. Texture number 0 and the sprite beyond the screen add nothing.
    const std::pair<std::string, float> cases[]{
        {"<Sprite sprite='Plain' amount='0.25'/>", 2500},
        {"<Sprite sprite='Plain' amount='0.625' fill='radial'/>", 6250},
        {"<Sprite sprite='Framed' size='200 40'/>", 8000},
        {"<Slider value='0.05'><Sprite name='Foreground' sprite='Framed' size='200 40'/></Slider>", 400},
        {"<Panel size='200 100'><Sprite sprite='Plain' margin='10 20 30 40'/></Panel>", 6400},
        {"<Texture number='7'/><Texture number='0'/>", 2500},
        {"<Sprite sprite='Plain' at='2000 0'/>", 0},
    };
    for (const auto& [layout, area] : cases) {
        Open(layout);
        EXPECT_NEAR(AreaOf(Draw()), area, 1) << layout;
    }
}

TEST_F(Widgets, SpritesOfOnePageAreOneBatchWhetherAdditiveOrNot) {
    Open("<Sprite sprite='Plain'/><Sprite sprite='Plain' additive='true' alpha='0.5'/>");
    const Canvas& canvas = Draw();
    ASSERT_EQ(canvas.Batches().size(), 1U);
    EXPECT_TRUE(canvas.Batches()[0].image->file.ends_with(".1.qoi"));
    // Vertex 4 is the first of the second sprite. Its colour is already multiplied by the alpha of
    // 0.5, and a vertex alpha of 0 marks it as additive, so it needs no batch of its own.
    EXPECT_EQ(canvas.Vertices()[4].color, (std::array<std::uint8_t, 4>{128, 128, 128, 0}));
}

TEST_F(Widgets, ATweenWaitsForItsDelayAndCanBeRestartedFromItsEnd) {
    Open("<Sprite><tweenAlpha from='0' to='1' duration='1' delay='0.5' enabled='false'/></Sprite>");
    const Sprite& sprite = FindObject("Sprite").Get<Sprite>();
    auto& tween = FindObject("Sprite").Get<TweenAlpha>();
    // Runs at the tween's end and turns it round, without the delay this time.
    tween.onFinished = [&] {
        std::swap(tween.from, tween.to);
        tween.delay = 0;
        tween.Restart();
    };
    tween.Restart();
    Advance(0.4f);
    EXPECT_EQ(sprite.Alpha(), 0);
    // Now 1.75 s in: 0.5 s of delay, 1 s up to 1, then 0.25 s back down to 0.75.
    Advance(1.35f);
    EXPECT_NEAR(sprite.Alpha(), 0.75f, 0.05f);
}

TEST_F(Widgets, AGridClosesUpOverHiddenChildren) {
    Open(
        "<Grid cell='100 50' centred='true'><Object name='A'/><Object active='false'/><Object "
        "name='B'/></Grid>");
    // The hidden child takes no cell, so two cells of 100 lie around the centre, their middles at
    // -50 and 50.
    EXPECT_EQ(FindObject("A").position.x, -50);
    EXPECT_EQ(FindObject("B").position.x, 50);
}

TEST_F(Widgets, ADraggedCameraFollowsTheFingerWithinItsRange) {
    Open(R"(<Camera name="Eye" depth="-1"><draggableCamera range="0 150"/></Camera>
        <Panel touch="true"><dragCamera camera="Eye"/></Panel>)");
    // The camera moves against the finger, so the content seems to follow it. The second drag
    // would bring it to 200, but the range ends at 150.
    Drag(Middle, Middle - Vec2(100, 0));
    EXPECT_NEAR(FindObject("Eye").position.x, 100, 0.01f);
    Drag(Middle, Middle - Vec2(100, 0));
    EXPECT_EQ(FindObject("Eye").position.x, 150);
}

} // namespace
} // namespace ruvenhall
