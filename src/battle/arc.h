#pragma once

#include "engine/object.h"

namespace ruvenhall {

/// The curve on which an arrow or a coin flies, in world units. The longer it is, the higher it rises.
class Arc {
public:
    /// The distance that counts as one length.
    static constexpr float MAX_LEN = 15;
    /// How far along the way the curve is pulled up.
    static constexpr float HCenter = 0.5f;

    Arc() = default;
    Arc(Vec2 from, Vec2 to, float height)
        : start(from), end(to), Height(height), MemLen(Length(to - from) / MAX_LEN) {}

    /// The point at `t`, from 0 at the start to 1 at the end.
    Vec2 At(float t) const {
        const Vec2 control = (start + end) * HCenter + Vec2(0, Height * MemLen);
        return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
    }

    /// Puts an object there, facing along the curve.
    void Place(Object& object, float t) const {
        const Vec2 point = At(t);
        object.SetWorldPosition({point, 0});
        object.rotation = {0, 0, AngleOf(At(t + 0.01f) - point)};
    }

    Vec2 start{0, 0};
    Vec2 end{0, 0};
    float Height = 0;
    /// The distance in lengths.
    float MemLen = 0;
};

} // namespace ruvenhall
