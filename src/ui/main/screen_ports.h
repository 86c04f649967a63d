#pragma once

#include <memory>

namespace ruvenhall {

/// Lets the screens answer the calls of the folders below, for as long as the result is kept.
[[nodiscard]] std::shared_ptr<void> ConnectScreenPorts();

} // namespace ruvenhall
