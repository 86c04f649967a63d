/*
 * Answers questions about the current frame's input from the World's event list, and keeps the key
 * filter and text area there for others to use.
 */
#include "engine/input.h"

#include "engine/world.h"

#include <algorithm>

namespace ruvenhall {

std::span<const InputEvent> Input::Events() {
    // A view of the World's list, not a copy, so do not keep it across frames.
    return World::Current().input;
}

bool Input::KeyDown(Key key) {
    return std::ranges::any_of(Events(), [key](const InputEvent& event) {
        return event.kind == InputEvent::Kind::KeyDown && event.key == key;
    });
}

std::optional<Vec2> Input::PointerDown() {
    // The first press wins if there are several.
    for (const InputEvent& event : Events())
        if (event.kind == InputEvent::Kind::PointerDown)
            return event.point;
    return std::nullopt;
}

void Input::SetKeyFilter(std::function<bool(Key)> filter) {
    World::Current().keyFilter = std::move(filter);
}

void Input::SetTextArea(std::optional<Rect> area) {
    World::Current().textArea = area;
}

std::optional<Rect> Input::TextArea() {
    return World::Current().textArea;
}

} // namespace ruvenhall
