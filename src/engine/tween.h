#pragma once

#include "engine/ease.h"
#include "engine/object.h"

#include <functional>

namespace ruvenhall {

/// A change over scaled time. It belongs to an object, runs whether that is active or not, and ends with it.
/// The reference that starting one returns is only for chaining:
///
///     Tween::Scale(body, 1, 0.3f).With(Ease::OutExpo).Then([this] { Reveal(); });
class Tween {
public:
    /// These start from the value that the object has when the tween's delay is over.
    static Tween& Move(Object& object, Vec3 world, float seconds);
    static Tween& MoveLocal(Object& object, Vec3 local, float seconds);
    static Tween& MoveLocalY(Object& object, float y, float seconds);
    static Tween& Scale(Object& object, Vec3 scale, float seconds);
    static Tween& Scale(Object& object, float scale, float seconds) {
        return Scale(object, Vec3(scale), seconds);
    }
    /// Hands `apply` a value each frame; the last is exactly `to`.
    static Tween& Value(Object& owner, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween& DelayedCall(Object& owner, float seconds, std::function<void()> call);

    /// Drops the object's tweens and delayed calls without completing them.
    static void Cancel(const Object& owner);
    static bool IsRunning(const Object& owner);

    Tween& With(Ease ease);
    Tween& After(float delay);
    /// Goes back and forth without end.
    Tween& PingPong();
    Tween& Then(std::function<void()> completion);

private:
    friend struct World;

    static Tween& Start(Object& owner, float seconds, std::function<void(float)> apply);
    void Step(float seconds);
    bool Running() const { return !m_ended && m_owner; }

    Handle<Object> m_owner;
    std::function<void(float)> m_apply;
    std::function<void()> m_completion;
    float m_time = 0;
    float m_length = 0;
    Ease m_ease = Ease::Linear;
    bool m_pingPong = false;
    bool m_ended = false;
};

} // namespace ruvenhall
