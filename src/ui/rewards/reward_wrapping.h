#pragma once

#include "engine/handle.h"

#include <array>

namespace ruvenhall {

class Animation;
class Object;
class Sprite;
class TweenAlpha;
class WidgetTween;

/// What a reward comes in, and the player taps open: a chest, the free box with its lid, or a soldier's card.
class RewardWrapping {
public:
    void Bind(Object& stage);

    /// The box of that key, closed.
    void ShowBox(int boxIndex);
    /// The card of that draw group, face down.
    void ShowCard(int group);
    void Hide();

    /// Bursts whatever is shown, with its sound. Returns the seconds until it is out of the way.
    float Open();

private:
    Handle<Object> m_NormalBox_obj;
    Handle<Sprite> m_BoxSprite;
    Handle<TweenAlpha> m_BoxSpriteAlpha;

    Handle<Object> m_TimerBox_obj;
    /// The body's fade, and the lid's fade, growth and flight.
    std::array<Handle<WidgetTween>, 4> m_timerBoxTweens;

    Handle<Object> m_SoldierBox_obj;
    Handle<Sprite> m_SoldierBoxSprite;
    Handle<Sprite> m_SoldierBoxSprite_fx;
    Handle<Animation> m_SoldierBoxAnimation;
    Handle<Object> m_SoldierFx;

    Handle<Object> m_TimerFx;
    /// The pedestal and its light, which also rocks a box while it waits.
    Handle<Animation> m_stand;
};

} // namespace ruvenhall
