#pragma once

#include "baker/plan.h"

namespace ruvenhall::baker {

/// Performs each score under sound/, with the instruments of sound/instruments.xml, into Sound/<path>.wav.
void PlanSound(Plan& plan);

} // namespace ruvenhall::baker
