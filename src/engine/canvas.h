#pragma once

#include "engine/geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvenhall {

class Workers;

/// Premultiplied pixels for the renderer: a baked file, which it loads at first use, or ARGB words in memory.
struct Image {
    std::string file;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// A sprite of an atlas.
struct Picture {
    /// Its page at full, half and quarter size.
    std::array<std::shared_ptr<const Image>, 3> levels;
    /// Its place on the page, from 0 to 1, y down.
    Rect uv;
    /// In layout units, as is the border (left, top, right, bottom) that does not stretch.
    Vec2 size{};
    std::array<float, 4> border{};
    /// Pixels to the layout unit at full size.
    float density = 1;

    /// Where a point of the picture, from 0 to 1 with y up, lies on the page.
    Vec2 OnPage(Vec2 point) const { return uv.min + uv.Size() * Vec2(point.x, 1 - point.y); }
};

/// Where and how an object shows through one camera.
struct Placement {
    /// From the object's own space to the screen.
    Affine transform;
    /// What its own and its parents' alpha, and a pressed or dimmed button, leave of its colour.
    Color tint;
    Rect clip;

    /// The same, tinted by the red, green and blue of `color`, whose alpha is in the tint already.
    Placement Colored(const Color& color) const {
        return {transform, tint * Color{color.r, color.g, color.b, 1}, clip};
    }
};

/// Collects a frame as textured quads, batched while the image and the clip stay the same.
class Canvas {
public:
    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };
    struct Batch {
        std::shared_ptr<const Image> image;
        Rect clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };
    using Corners = std::array<Vec2, 4>;

    static Corners CornersOf(const Rect& box) {
        return {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
    }

    /// Starts a frame of `pixelScale` pixels to the layout unit. Vertices are in pixels, four to a quad.
    /// With `painters`, a picture that is new to the frame may be painted while the frame is recorded, and
    /// whoever began it finishes them before reading its images.
    void Begin(float pixelScale, Workers* painters = nullptr);
    float PixelScale() const { return m_pixelScale; }
    /// Runs `job`, which fills an image that this frame draws, at once or on one of the painters.
    void Paint(std::function<void()> job);
    /// Whether the frame has painted a picture of its own.
    bool PaintedAny() const { return m_paintedAny; }

    /// Draws `part` of the picture (from 0 to 1, y up) into `box` of the placement's space.
    void DrawPicture(const Picture& picture, const Placement& placement, const Rect& box,
                     bool additive = false, const Rect& part = {{0, 0}, {1, 1}});
    void DrawQuad(const std::shared_ptr<const Image>& image, const Placement& placement,
                  const Corners& corners, const Corners& uv, bool additive = false);
    /// The smallest of the picture's sizes that is still sharp when drawn `width` wide.
    const std::shared_ptr<const Image>& LevelFor(const Picture& picture, const Placement& placement,
                                                 float width) const;

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<Batch>& Batches() const { return m_batches; }

private:
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
    float m_pixelScale = 1;
    Workers* m_painters = nullptr;
    bool m_paintedAny = false;
};

} // namespace ruvenhall
