#pragma once

namespace ruvenhall {

/// Makes the developer scenes' components known to scene files.
void RegisterDevtools();

} // namespace ruvenhall
