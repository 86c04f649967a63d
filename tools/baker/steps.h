#pragma once

#include "baker/plan.h"

namespace ruvenhall::baker {

/// The jobs of every kind of content under `content`.
Plan PlanEverything(const fs::path& content);

} // namespace ruvenhall::baker
