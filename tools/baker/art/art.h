#pragma once

#include "baker/plan.h"

namespace ruvenhall::baker {

/// Bakes each sheet under art/ into an atlas, and each unit into a puppet and a template. Throws for a sheet
/// that cannot be read and for a sprite or a unit that is defined twice.
void PlanArt(Plan& plan);

} // namespace ruvenhall::baker
