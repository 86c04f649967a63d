#pragma once

namespace ruvenhall {

/// Makes the widgets known to scene files.
void RegisterWidgets();

} // namespace ruvenhall
