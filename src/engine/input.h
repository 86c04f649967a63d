#pragma once

#include "engine/geometry.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace ruvenhall {

enum class Key { Back, Backspace, Enter, Digit0 };

constexpr Key DigitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

struct InputEvent {
    /// Composition is what an input method holds before it commits it as Text.
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text, Composition };

    Kind kind = Kind::PointerMove;
    Vec2 point{};
    /// Notches, positive away from the player.
    float wheel = 0;
    Key key = Key::Back;
    std::string text;
};

/// This frame's input. Buttons and lists get theirs through their Collider instead.
namespace Input {

std::span<const InputEvent> Events();
bool KeyDown(Key key);
/// The screen point at which the pointer went down in this frame.
std::optional<Vec2> PointerDown();

/// Offers every key to `filter` before the frame's components run. One that it returns true for is kept
/// from them. There is one filter, for what the device lays over the game.
void SetKeyFilter(std::function<bool(Key)> filter);

/// Tells the input method where on the screen text is being typed, or that none is.
void SetTextArea(std::optional<Rect> area);
std::optional<Rect> TextArea();

} // namespace Input

} // namespace ruvenhall
