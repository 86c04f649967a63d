#pragma once

namespace ruvenhall {

struct PlayerSummary;

/// Fills in what every ranking request reports of the player, except the best soldier and the squad's list,
/// which each request takes from its own source.
void Summarise(PlayerSummary& request);

} // namespace ruvenhall
