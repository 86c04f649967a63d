#pragma once

#include "baker/art/atlas.h"
#include "baker/art/clip_set.h"

namespace ruvenhall::baker {

/// Adds a unit's page to `atlas`, and its puppet and its template to `outputs`.
void BakeUnit(const UnitDrawing& unit, const std::vector<UnitClip>& clips, AtlasWriter& atlas,
              Outputs& outputs);

} // namespace ruvenhall::baker
