#pragma once

#include "baker/plan.h"

namespace ruvenhall::baker {

/// Copies everything under scenes/ to the baked root. An XML file must be well formed.
void PlanScenes(Plan& plan);

} // namespace ruvenhall::baker
