#pragma once

#include "player/ports/growth_screens_port.h"

namespace ruvenhall {

/// Answers the player's rules with the five tabs, their popups and the boost buttons.
class GrowthScreens : public GrowthScreensPort {
public:
    //> tabs: overrides

    //> soldiers: overrides
};

/// Lets scene files use this folder's rows and other components.
void RegisterGrowthComponents();

} // namespace ruvenhall
