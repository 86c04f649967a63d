/*
 * Follows one pointer from press to release and tells colliders of clicks, drags and wheel turns.
 * A press remembers the collider under the point. Moving far enough hands the gesture to the
 * nearest collider that listens for drags, and a release then ends the drag instead of clicking.
 */
#include "engine/pointer.h"

#include "engine/collider.h"
#include "engine/input.h"
#include "engine/survey.h"

#include <utility>

namespace ruvenhall {

namespace {

/// A finger that has moved less than this is still tapping.
constexpr float DragThreshold = 12;

// Climbs from the touched object towards the root and takes the first enabled collider that
// listens, so a child without a listener leaves the gesture to its ancestors.
template <class Listens>
Collider* NearestListener(const Collider* touched, Listens listens) {
    for (const Object* object = touched ? &touched->Owner() : nullptr; object; object = object->Parent())
        if (auto* collider = object->TryGet<Collider>();
            collider && collider->Enabled() && listens(*collider))
            return collider;
    return nullptr;
}

/// Takes a copy, since a listener may replace itself.
template <class Listener, class... Arguments>
void Tell(Listener listener, Arguments&&... arguments) {
    if (listener)
        listener(arguments...);
}

} // namespace

void Pointer::Take(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
        return Press(event.point);
    case InputEvent::Kind::PointerMove:
        return Move(event.point);
    case InputEvent::Kind::PointerUp:
        return Release(event.point);
    case InputEvent::Kind::Wheel:
        if (const Collider* wheeled =
                NearestListener(Survey().ColliderAt(event.point),
                                [](const Collider& collider) { return !!collider.onWheel; }))
            Tell(wheeled->onWheel, event.wheel);
        return;
    default:
        return;
    }
}

void Pointer::Press(Vec2 point) {
    Cancel();
    m_last = point;
    m_pressed = Survey().ColliderAt(point);
    if (m_pressed && m_pressed->showsPress)
        m_pressed->Owner().look = Object::Look::Pressed;
}

void Pointer::Move(Vec2 point) {
    // m_last stays at the press point until a drag begins, so slow moves add up to the threshold
    // and the first delta covers them all.
    if (m_pressed && Length(point - m_last) >= DragThreshold) {
        m_dragged = NearestListener(
            m_pressed.Get(), [](const Collider& collider) { return collider.onDrag || collider.onCarry; });
        if (m_dragged) {
            Unpress();
            Tell(m_dragged->onDragStart);
        }
    }
    if (!m_dragged)
        return;
    // The y axis is turned over: from (100, 200) to (110, 180) gives (10, 20).
    const Vec2 delta = (point - std::exchange(m_last, point)) * Vec2(1, -1);
    const Collider& dragged = *m_dragged;
    Tell(dragged.onCarry, delta);
    Tell(dragged.onDrag, delta);
}

void Pointer::Release(Vec2 point) {
    // Copied first, as Cancel clears m_pressed.
    const Handle<Collider> pressed = m_pressed;
    Cancel();
    if (pressed && Survey().ColliderAt(point) == pressed.Get())
        Tell(pressed->onClick, pressed->Owner());
}

void Pointer::Unpress() {
    // A look that was changed during the press is kept.
    if (m_pressed && m_pressed->Owner().look == Object::Look::Pressed)
        m_pressed->Owner().look = Object::Look::Normal;
    m_pressed = nullptr;
}

void Pointer::Cancel() {
    Unpress();
    // Emptied before the call, so a listener that calls Cancel is not told twice.
    if (const Handle<Collider> dragged = std::exchange(m_dragged, nullptr))
        Tell(dragged->onDragEnd);
}

} // namespace ruvenhall
