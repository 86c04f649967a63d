#pragma once

#include "player/ports/reward_screens_port.h"

namespace ruvenhall {

/// Answers the player's rules with the reward screens and the tutorial's guide.
class RewardScreens : public RewardScreensPort {
public:
    //> boxes: overrides

    //> popups: overrides

    //> soldiers: overrides

    //> online: overrides
};

/// Lets scene files use this folder's rows and other components.
void RegisterRewardComponents();

} // namespace ruvenhall
