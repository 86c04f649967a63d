/*
 * Maps progress through an animation to a position on a named easing curve, and maps the names in
 * scene files to those curves. The ends are settled before a curve is chosen, so the formulas need
 * not give exactly 0 and 1 themselves. Several Out curves are worked out by calling the same
 * function again for their In partner.
 */
#include "engine/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ruvenhall {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Bounce(float t) {
    // This is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75. The later arcs dip to
    // 0.75, 0.9375 and 0.984375 and meet at 1 too, which leaves no jumps.
    constexpr float steepness = 7.5625f;
    const auto arc = [t](float centre, float top) { return steepness * (t - centre) * (t - centre) + top; };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f / 2.75f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f / 2.75f, 0.9375f) : arc(2.625f / 2.75f, 0.984375f);
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    // Turns the In curve about its middle: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    const auto mirrored = [t](Ease in) { return 1 - Eased(in, 1 - t); };
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return mirrored(Ease::InQuad);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return mirrored(Ease::InCubic);
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return mirrored(Ease::InSine);
    case Ease::InOutSine:
        return (1 - std::cos(t * Pi)) / 2;
    case Ease::InExpo:
        // Tends to 2^-10 near 0, not to 0; the early return supplies the exact start.
        return std::exp2(10 * (t - 1));
    case Ease::OutExpo:
        return mirrored(Ease::InExpo);
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return mirrored(Ease::InCirc);
    case Ease::InBack:
        // Goes below 0 before it rises: t = 0.5 gives about -0.088.
        return t * t * (2.70158f * t - 1.70158f);
    case Ease::OutBack:
        return mirrored(Ease::InBack);
    case Ease::OutBounce:
        return Bounce(t);
    case Ease::OutElastic:
        return 1 + std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * 2 * Pi / 3);
    case Ease::Step:
        return 0;
    }
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    // Must keep the order of the enum, since the index is cast to Ease: "outQuad" at index 2
    // becomes Ease::OutQuad.
    static constexpr std::array<std::string_view, 18> names{
        "linear",  "inQuad",  "outQuad",   "inOutQuad", "inCubic",    "outCubic",
        "inSine",  "outSine", "inOutSine", "inExpo",    "outExpo",    "inCirc",
        "outCirc", "inBack",  "outBack",   "outBounce", "outElastic", "step"};
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<Ease>(found - names.begin()));
}

} // namespace ruvenhall
