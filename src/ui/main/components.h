#pragma once

namespace ruvenhall {

/// Lets scene files use the components of every screen.
void RegisterScreenComponents();

} // namespace ruvenhall
