#pragma once

#include "engine/handle.h"

namespace ruvenhall {

class Object;
class Sprite;
class TweenAlpha;
class TweenPosition;

/// Tovina, the guide, who slides in from the left wherever she has something to say.
class GuideFigure {
public:
    /// The alpha of whatever waits to be faded in beside her.
    static constexpr float Faint = 1.0F / 255;

    /// Finds "Tovina Sprite" under `screen`.
    void Bind(const Object& screen);
    /// Holds her beyond the screen's left edge, at the local height `y`.
    void WaitOffScreen(float y);
    void Enter();

private:
    Handle<Sprite> m_TovinaSprite;
    Handle<TweenPosition> m_TovinaSprite_TP;
    Handle<TweenAlpha> m_TovinaSprite_TA;
};

} // namespace ruvenhall
