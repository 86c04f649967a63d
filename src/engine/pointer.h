#pragma once

#include "engine/geometry.h"
#include "engine/handle.h"

namespace ruvenhall {

class Collider;
struct InputEvent;

/// Turns the pointer's events into the presses, clicks and drags of colliders.
class Pointer {
public:
    void Take(const InputEvent& event);
    /// Lets go of whatever is held, without a click.
    void Cancel();

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Unpress();

    Handle<Collider> m_pressed;
    Handle<Collider> m_dragged;
    Vec2 m_last{0, 0};
};

} // namespace ruvenhall
