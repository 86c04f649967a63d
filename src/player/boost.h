#pragma once

namespace ruvenhall {

/// The three timed boosts. The values are the kinds of the watch-an-ad prompt.
enum class Boost { Speed = 1, Gold = 2, Attack = 3 };

/// The two fields of the player that belong to one boost.
struct BoostState {
    bool& running;
    double& secondsLeft;
};

} // namespace ruvenhall
