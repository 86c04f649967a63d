#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace ruvenhall {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Screen points are measured in layout units from the top left, whatever the size of the window.
inline constexpr float ScreenWidth = 720;
inline constexpr float ScreenHeight = 1280;

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// The opaque colour 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
    }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{}, max{};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A map of the plane: where it puts the two axes and the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    /// Scales, then turns anticlockwise by `degrees`, then moves.
    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 operator*(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A map that flattens the plane has no inverse; it gives the one that sends everything to the origin.
    Affine Inverse() const;
    /// The upright box around the image of `box`.
    Rect Bounds(const Rect& box) const;
};

float Length(Vec2 v);
/// The unit vector that points `degrees` anticlockwise from the x axis, and the reverse.
Vec2 Direction(float degrees);
float AngleOf(Vec2 direction);

} // namespace ruvenhall
