#pragma once

namespace ruvenhall {

/// Makes the battle's components known to scene files.
void RegisterBattleComponents();

} // namespace ruvenhall
