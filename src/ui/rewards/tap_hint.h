#pragma once

#include "engine/handle.h"
#include "foundation/enums.h"

namespace ruvenhall {

class Object;
class TweenAlpha;

/// The "Tap!" that blinks to the left and to the right of a closed box or card.
class TapHint {
public:
    void Bind(Object& stage);
    void Start();
    void Stop();

    /// A fade has finished: starts the next one, on the other side when the label has gone out.
    void TapLabelEvent();

private:
    void Fade(float from, float to, UIBoxRewardTapState next);
    void Place(float side);

    Handle<Object> m_TapLeftLabel;
    Handle<TweenAlpha> m_TapLeftAlpha;
    UIBoxRewardTapState m_BoxRewardTapState = UIBoxRewardTapState::None;
};

} // namespace ruvenhall
