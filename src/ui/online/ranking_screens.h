#pragma once

#include "player/ports/ranking_port.h"

namespace ruvenhall {

/// Answers the player's rules with the ranking's flows.
class RankingScreens : public RankingPort {
public:
    //> online: overrides
};

/// Lets scene files use this folder's rows and other components.
void RegisterOnlineComponents();

} // namespace ruvenhall
