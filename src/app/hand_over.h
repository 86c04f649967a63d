#pragma once

#include "engine/routine.h"
#include "foundation/enums.h"

#include <functional>

namespace ruvenhall {

/// Loads the scene `next` behind the one on show. Once it is ready, `onReady` runs, and 0.3 s later the scene
/// is released.
Routine HandOver(SceneType next, std::function<void()> onReady = {});

/// Has the UI root at or above `object` fit the layout to the screen once more.
void RescaleRoot(const Object& object);

} // namespace ruvenhall
