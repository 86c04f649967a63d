#pragma once

#include <string>
#include <vector>

#include "baker/sources.h"

namespace ruvenhall::baker {

struct PreviewOptions {
    /// Pixels a unit.
    float zoom = 1;
    /// Only sprites and units whose names contain this are drawn.
    std::string only;
    /// The clips to show of each unit, frame by frame, in place of the unit at rest.
    std::vector<std::string> clips;
    int frames = 12;
};

/// A PNG of the files' sprites, and of their units beside their portraits, each above its name.
std::string ContactSheet(const std::vector<fs::path>& files, const PreviewOptions& options);

} // namespace ruvenhall::baker
