#pragma once

#include "engine/handle.h"

namespace ruvenhall {

class Collider;
class Object;
class TweenAlpha;
class TweenPosition;

/// The button that fades and slides in when a reward has been shown in full.
class EndButton {
public:
    /// Where it comes to rest: under a single reward, and under the grid of many.
    static constexpr float UnderReward = -354;
    static constexpr float UnderGrid = -464;

    void Bind(Object& stage);
    /// It rises into place after `delay` seconds.
    void Enter(float delay, float restingY = UnderReward);
    void Hide();
    void SetTouchable(bool touchable);

private:
    Handle<Object> m_EndSprite;
    Handle<Collider> m_EndBoxcollider;
    Handle<TweenAlpha> m_EndSprite_TA;
    Handle<TweenPosition> m_EndSprite_TP;
};

} // namespace ruvenhall
