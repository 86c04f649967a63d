#pragma once

#include <cstdint>

namespace ruvenhall {

/// A number below `limit` that nobody can foresee. The game's seeded random sources would not do for that.
std::uint64_t SecretNumber(std::uint64_t limit);

} // namespace ruvenhall
