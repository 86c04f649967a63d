#pragma once

#include "baker/plan.h"

namespace ruvenhall::baker {

/// Bakes the sprites "flag/N" that flags/flags.xml lists, from the pictures beside it or else from those of
/// the iso-flags-svg package.
void PlanFlags(Plan& plan);

} // namespace ruvenhall::baker
