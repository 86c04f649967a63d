#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

#include <functional>
#include <optional>

namespace ruvenhall {

/// Takes the touches on its box, so that nothing behind gets them; disabled, it lets them through.
/// A drag or a turn of the wheel goes to the nearest collider at or above it that listens for one.
class Collider : public Component {
public:
    /// Its own box if it has a size, else that of what its object draws.
    Rect Box() const;

    std::optional<Vec2> size;
    Vec2 offset{0, 0};
    /// Whether the object looks pressed under the finger.
    bool showsPress = false;
    /// Whether the object looks dimmed while this collider is disabled.
    bool dims = false;

    /// The finger went down and up on it without dragging.
    std::function<void(Object&)> onClick;
    std::function<void()> onDragStart;
    /// How far the finger has moved, in layout units, y up.
    std::function<void(Vec2)> onDrag;
    /// The same again, kept for the widget that the drag moves, so that the game can listen beside it.
    std::function<void(Vec2)> onCarry;
    std::function<void()> onDragEnd;
    std::function<void(float)> onWheel;

protected:
    void Configure(const Settings& settings) override;
    void OnCreate() override { OnEnabledChanged(); }
    void OnEnabledChanged() override;
};

/// Sets the click listener of the object's collider.
void OnClick(Object& object, std::function<void(Object&)> listener);

} // namespace ruvenhall
