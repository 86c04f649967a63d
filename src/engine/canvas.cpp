/*
 * Records a frame as textured quads for a renderer to read afterwards. Begin empties the lists and
 * sets the scale; DrawPicture then picks an image size and hands over to DrawQuad, which moves the
 * corners to the screen, drops a quad outside the clip and adds the rest to the last batch or a
 * new one. Vertices and batches must grow together, since a batch is a range of the vertex list.
 */
#include "engine/canvas.h"

#include "engine/workers.h"

#include <algorithm>
#include <cmath>

namespace ruvenhall {

namespace {

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

} // namespace

void Canvas::Paint(std::function<void()> job) {
    m_paintedAny = true;
    if (m_painters)
        m_painters->Add(std::move(job));
    else
        job();
}

void Canvas::Begin(float pixelScale, Workers* painters) {
    m_pixelScale = pixelScale;
    m_painters = painters;
    m_paintedAny = false;
    m_vertices.clear();
    m_batches.clear();
}

const std::shared_ptr<const Image>& Canvas::LevelFor(const Picture& picture, const Placement& placement,
                                                     float width) const {
    // A little enlargement is better than the shimmer of a picture shrunk to less than half.
    const float wanted = width * Length(placement.transform.x) * m_pixelScale * 0.95f;
    // Halves the pixel width for as long as the result still covers what is wanted. A picture 400
    // pixels wide, drawn 210 wide, wants 199.5 and so stops at the level of 200.
    float available = picture.size.x * picture.density;
    std::size_t level = 0;
    while (level + 1 < picture.levels.size() && (available /= 2) >= wanted)
        ++level;
    return picture.levels[level];
}

void Canvas::DrawPicture(const Picture& picture, const Placement& placement, const Rect& box, bool additive,
                         const Rect& part) {
    // The level depends on the width of the whole picture: a box 50 wide that shows half of it
    // needs the level for 100. OnPage turns y over, so the corners of both boxes still pair up.
    DrawQuad(LevelFor(picture, placement, box.Size().x / part.Size().x), placement, CornersOf(box),
             CornersOf({picture.OnPage(part.min), picture.OnPage(part.max)}), additive);
}

void Canvas::DrawQuad(const std::shared_ptr<const Image>& image, const Placement& placement,
                      const Corners& corners, const Corners& uv, bool additive) {
    Corners screen;
    std::ranges::transform(corners, screen.begin(),
                           [&](Vec2 corner) { return placement.transform * corner; });
    const auto [left, right] = std::minmax({screen[0].x, screen[1].x, screen[2].x, screen[3].x});
    const auto [top, bottom] = std::minmax({screen[0].y, screen[1].y, screen[2].y, screen[3].y});
    if (placement.clip.Intersection({{left, top}, {right, bottom}}).Empty())
        return;

    const Rect clip{placement.clip.min * m_pixelScale, placement.clip.max * m_pixelScale};
    // This must come before the vertices are added, because a new batch starts at the present end
    // of the list.
    if (m_batches.empty() || m_batches.back().image != image || m_batches.back().clip != clip)
        m_batches.push_back({image, clip, m_vertices.size(), 0});
    m_batches.back().vertexCount += screen.size();

    // With premultiplied colours, light that hides nothing is additive, so one blend mode serves for both.
    const Color& tint = placement.tint;
    const std::array<std::uint8_t, 4> color{Byte(tint.r * tint.a), Byte(tint.g * tint.a),
                                            Byte(tint.b * tint.a), Byte(additive ? 0 : tint.a)};
    for (std::size_t i = 0; i < screen.size(); ++i)
        m_vertices.push_back({screen[i] * m_pixelScale, color, uv[i]});
}

} // namespace ruvenhall
