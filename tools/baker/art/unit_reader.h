#pragma once

#include "baker/art/sheet.h"

namespace ruvenhall::baker {

/// Reads an element with `data-unit`. Its layers may lie in groups, or in parts that it uses.
UnitDrawing ReadUnit(const Part& element, const PartLibrary& library);

} // namespace ruvenhall::baker
