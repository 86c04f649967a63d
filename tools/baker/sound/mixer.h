#pragma once

#include <array>

#include "baker/sound/score.h"

namespace ruvenhall::baker {

/// Left and right samples, between -1 and 1.
using Recording = std::vector<std::array<float, 2>>;

/// Plays a score at its loudness, or as near to that as leaves a decibel of headroom. What still rings at the
/// end of a loop is heard over its start, so it has no seam; any other recording runs on until it has died
/// away.
Recording Perform(const Score& score);

/// A 16-bit stereo file.
std::string EncodeWav(const Recording& recording);

} // namespace ruvenhall::baker
