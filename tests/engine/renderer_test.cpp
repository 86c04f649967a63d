/*
 * Checks that atlas pages decoded ahead of time end in the same picture as pages loaded at first
 * sight, and that a broken one is reported when drawn. The fixture writes three levels of one page
 * as generated QOI files and opens a sprite that uses them. Each test makes its own off-screen
 * renderer, announces the levels if needed, and then draws.
 */
#include "engine/renderer.h"

#include "engine/resources.h"
#include "support/scene_fixture.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ruvenhall {
namespace {

/// A page of one colour in the baked form, QOI: the colour once and then runs of it.
std::string Page(int width, int height) {
    std::string qoi = "qoif";
    // Both sizes are four bytes with the highest first, so 400 becomes 00 00 01 90.
    for (const int size : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            qoi += static_cast<char>(size >> shift & 0xFF);
    qoi += {4, 0, '\xFE', '\xC8', '\x28', '\x5A'};
    // The first pixel is already written. A run byte holds 1 to 62 pixels, stored less one,
    // because the two highest values are tags of their own; 100 pixels left become runs of 62 and
    // 38.
    for (int left = width * height - 1; left > 0; left -= 62)
        qoi += static_cast<char>(0xC0 | (std::min(left, 62) - 1));
    return qoi + std::string(7, '\0') + '\x01';
}

class Pages : public SceneFixture {
protected:
    Pages() {
        for (int level = 0; level < 3; ++level)
            content.Write("Atlas/test-0." + std::to_string(level) + ".qoi", Page(400 >> level, 200 >> level));
        Open("<Sprite sprite='Plain'/>");
    }

    /// What `renderer` draws of the scene, as a PNG file's bytes.
    std::string Picture(Renderer& renderer) {
        renderer.Draw(*engine);
        const std::string file = data.Path() + "/picture.png";
        renderer.SavePicture(file);
        renderer.Present();
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    // Announces every level, since which of them gets drawn depends on the size on screen.
    static void ExpectPlain() {
        for (const auto& level : Resources::FindPicture("Plain")->levels)
            Renderer::Expect(level);
    }
};

TEST_F(Pages, APageDecodedAheadIsDrawnAsOneLoadedWhenItFirstShows) {
    // The inner scope ends the first renderer before the second is made, so the second cannot draw
    // from the first one's pages.
    std::string atOnce;
    {
        const auto renderer = Renderer::OffScreen();
        atOnce = Picture(*renderer);
    }
    const auto renderer = Renderer::OffScreen();
    ExpectPlain();
    const std::string ahead = Picture(*renderer);
    EXPECT_EQ(ahead, atOnce);
    // Two empty pictures would be equal too.
    EXPECT_GT(atOnce.size(), 1000U);
}

TEST_F(Pages, ABrokenPageDecodedAheadStillNamesItsFileWhenItShows) {
    for (int level = 0; level < 3; ++level)
        content.Write("Atlas/test-0." + std::to_string(level) + ".qoi", "not a picture");
    const auto renderer = Renderer::OffScreen();
    // Announcing a broken page throws nothing here; the error has to wait for the draw that needs
    // the page.
    ExpectPlain();
    try {
        renderer->Draw(*engine);
        ADD_FAILURE() << "a broken page was drawn";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("test-0."), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace ruvenhall
