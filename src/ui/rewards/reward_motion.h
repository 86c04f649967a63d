#pragma once

#include <functional>

namespace ruvenhall {

class Object;

/// The seconds that a reward takes to pop in.
inline constexpr float PopInSeconds = 0.3f;

/// Grows the object from nothing, with an overshoot.
void PopIn(Object& object);
/// Calls `call` after `seconds` on the game's time scale, unless `owner`'s tweens are cancelled first.
void CallAfter(Object& owner, float seconds, std::function<void()> call);
/// Switches an effect off and on again, so that it plays from its start.
void RestartEffect(Object& effect);

} // namespace ruvenhall
