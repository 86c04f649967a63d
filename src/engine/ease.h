#pragma once

#include <optional>
#include <string_view>

namespace ruvenhall {

/// Scene files write these names with a small first letter. Step holds the old value until the end.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    Step,
};

/// How far along the curve is at `t`; exactly 0 at or before 0 and exactly 1 from 1 on.
float Eased(Ease ease, float t);
std::optional<Ease> ParseEase(std::string_view name);

} // namespace ruvenhall
