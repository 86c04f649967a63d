#pragma once

#include <string>

namespace ruvenhall {

/// The key of the free timed box, which is in no list.
inline constexpr int FreeBoxIndex = 101;

inline std::string BoxSpriteName(int boxIndex) {
    return "box_" + std::to_string(boxIndex);
}

} // namespace ruvenhall
