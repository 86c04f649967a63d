#pragma once

#include <string>

#include "baker/art/image.h"

namespace ruvenhall::baker {

/// SVG elements that refer to nothing outside themselves.
struct Drawing {
    /// The "file:line" that they came from.
    std::string place;
    std::string elements;
};

/// Draws what lies in `view`, at `density` pixels a unit.
Image Rasterize(const Drawing& drawing, Box<float> view, float density);

/// An image, and the part of its drawing that it shows.
struct Cutout {
    Image image;
    Box<float> view;
};

/// Draws all that lies within `reach`, trimmed to a clear rim. A drawing of nothing gives an empty image.
Cutout RasterizeTrimmed(const Drawing& drawing, Box<float> reach, float density);

} // namespace ruvenhall::baker
