#pragma once

#include "baker/art/clip_set.h"

namespace ruvenhall::baker {

/// A row of evenly spaced frames of one clip, each above its time and the events since the frame before.
Image FilmStrip(const UnitDrawing& unit, const UnitClip& clip, int frames, float zoom);

} // namespace ruvenhall::baker
