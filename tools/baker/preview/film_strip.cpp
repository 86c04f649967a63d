/*
 * Draws one clip of a unit as a row of still frames. The layers are rasterized once, then placed
 * anew in each frame by walking from their bone up to the root joint and applying the poses on the
 * way back down. Track values come from the engine's own clip code.
 */
#include "baker/preview/film_strip.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

#include "baker/preview/canvas.h"
#include "engine/clip.h"

namespace ruvenhall::baker {
namespace {

// The part of the unit's space that a frame shows: x from -160 to 190 and y from -350 to 30.
constexpr Box<double> Stage{-160, -350, 350, 380};
constexpr int CaptionHeight = 16;

float ValueOf(const UnitClip& clip, const std::string& bone, std::string_view property, int time,
              float atRest) {
    for (const UnitClip::Track& source : clip.tracks)
        if (source.bone == bone && source.property == property) {
            // The first matching track wins. A curve whose name is not known is eased as
            // InOutSine.
            Clip::Track track{};
            for (const UnitClip::Key& key : source.keys)
                track.keys.push_back(
                    {float(key.time), key.value, ParseEase(key.curve).value_or(Ease::InOutSine)});
            return track.ValueAt(float(time));
        }
    return atRest;
}

/// Applies the pose of a bone, after those of its parents, and returns its alpha.
double Pose(cairo_t* cairo, const UnitDrawing& unit, const std::string& bone, const UnitClip& clip,
            int time) {
    // The bone and its parents must all be among the unit's joints, as the result of the search is
    // not checked.
    const Joint& joint = *std::ranges::find(unit.joints, bone, &Joint::name);
    const double inherited = joint.parent.empty() ? 1 : Pose(cairo, unit, joint.parent, clip, time);
    const auto value = [&](const char* property, float atRest) {
        return ValueOf(clip, bone, property, time, atRest);
    };
    // Cairo applies the last call first: the joint is moved to the origin, scaled, turned, and put
    // back with its offset. Cairo's y points down, so y and the angle are negated to make positive
    // values go up and counterclockwise.
    cairo_translate(cairo, joint.x + value("x", 0), joint.y - value("y", 0));
    cairo_rotate(cairo, -value("angle", 0) * std::numbers::pi / 180);
    cairo_scale(cairo, value("scale", 1) * value("scaleX", 1), value("scale", 1) * value("scaleY", 1));
    cairo_translate(cairo, -joint.x, -joint.y);
    return inherited * value("alpha", 1);
}

} // namespace

Image FilmStrip(const UnitDrawing& unit, const UnitClip& clip, int frames, float zoom) {
    std::vector<Cutout> cutouts;
    cutouts.reserve(unit.layers.size());
    for (const UnitLayer& layer : unit.layers)
        cutouts.push_back(RasterizeTrimmed(layer.drawing, UnitDrawing::Reach, DefaultDensity));

    const double width = Stage.width * zoom;
    const double height = Stage.height * zoom;
    Canvas canvas(int(width * frames), int(height) + CaptionHeight);
    // Darkens the strip below the unit's y = 0, as a floor.
    canvas.Shade({0, -Stage.y * zoom, width * frames, height}, 0.2);
    cairo_t* cairo = canvas.Cairo();
    for (int frame = 0; frame < frames; ++frame) {
        // With 5 frames of a clip of 1000 ms the times are 200, 400, 600, 800 and 1000, so the
        // last frame is the clip's end.
        const int time = clip.length * (frame + 1) / frames;
        for (std::size_t layer = 0; layer < cutouts.size(); ++layer) {
            cairo_translate(cairo, width * frame - Stage.x * zoom, -Stage.y * zoom);
            cairo_scale(cairo, zoom, zoom);
            const double alpha = Pose(cairo, unit, unit.layers[layer].bone, clip, time);
            const auto& [image, view] = cutouts[layer];
            canvas.Draw(image, {view.x, view.y, view.width, view.height}, alpha);
            // The next layer and the caption both count on starting from plain pixels.
            cairo_identity_matrix(cairo);
        }

        std::string caption = fmt::format("{:.2f}", time / 1000.0);
        for (const UnitClip::Event& event : clip.events)
            if (event.time <= time && event.time > clip.length * frame / frames)
                caption += ' ' + event.name;
        canvas.Caption(caption, {width * frame, height, width, CaptionHeight});
    }
    return canvas.Picture();
}

} // namespace ruvenhall::baker
