#pragma once

#include <string>

namespace ruvenhall {

struct PlayerSummary;

/// What the ranking is told of the squad.
struct SquadSummary {
    static SquadSummary OfPlayer();

    /// Of the best soldier; 0 without one.
    int level = 0;
    int transcend = 0;
    int enchant = 0;
    /// The keys of all soldiers, joined by commas.
    std::string soldiers;
};

/// Fills in a ranking request from the player's state and `squad`.
void Summarise(PlayerSummary& request, const SquadSummary& squad);

} // namespace ruvenhall
