/*
 * Does the plane geometry for placing things: boxes, angles in degrees, and affine maps that are
 * built, inverted and applied to boxes.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ruvenhall {

namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

} // namespace

// Boxes that do not meet give a max below the min, which Empty() reports.
Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 along = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    // The y axis is the x axis turned by a quarter: 90 degrees with scale (2, 3) gives x = (0, 2)
    // and y = (-3, 0).
    return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0)
        return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {0, 0}};
    // The origin must still be zero here, so that the product applies only the linear part.
    inverse.origin = -(inverse * origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& box) const {
    const Vec2 centre = *this * box.Centre();
    const Vec2 half = box.Size() * 0.5f;
    // Absolute values find the farthest corner without mapping all four.
    const Vec2 reach{std::abs(x.x * half.x) + std::abs(y.x * half.y),
                     std::abs(x.y * half.x) + std::abs(y.y * half.y)};
    return {centre - reach, centre + reach};
}

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Vec2 Direction(float degrees) {
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

float AngleOf(Vec2 direction) {
    // Lies between -180 and 180, so 270 degrees comes back as -90.
    return std::atan2(direction.y, direction.x) / RadiansPerDegree;
}

} // namespace ruvenhall
