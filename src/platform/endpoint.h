#pragma once

#include <string>

namespace ruvenhall {

inline constexpr const char* Loopback = "127.0.0.1";

/// A place on the network. Whoever listens on port 0 is given a free one.
struct Endpoint {
    std::string host;
    int port = 0;
};

} // namespace ruvenhall
