/*
 * Creates the screen ports as one tuple and connects them in tuple order.
 */
#include "ui/main/screen_ports.h"

#include "ui/growth/growth_screens.h"
#include "ui/main/main_screen.h"
#include "ui/online/ranking_screens.h"
#include "ui/rewards/reward_screens.h"

#include <tuple>

namespace ruvenhall {

std::shared_ptr<void> ConnectScreenPorts() {
    const auto ports = std::make_shared<
        std::tuple<MainScreen, BattleScreen, GrowthScreens, RewardScreens, RankingScreens, OnlineScreens>>();
    // Connecting follows allocation, so a port's address no longer changes once it is registered.
    std::apply([](auto&... port) { (port.Connect(), ...); }, *ports);
    return ports;
}

} // namespace ruvenhall
