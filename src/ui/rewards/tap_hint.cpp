/*
 * Keeps one label blinking by chaining four fades: in and out on the left, then in and out on the
 * right. The end of each fade calls TapLabelEvent, which picks the next from the state, so the
 * state names the fade now running.
 */
#include "ui/rewards/tap_hint.h"

#include "engine/object.h"
#include "widgets/widget_tween.h"

namespace ruvenhall {

namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float Reach = 130;
constexpr float Tilt = 20;
constexpr float Left = -1;
constexpr float Right = 1;

} // namespace

void TapHint::Bind(Object& stage) {
    m_TapLeftLabel = stage.Find("Tap Left Label");
    m_TapLeftAlpha = m_TapLeftLabel->Get<TweenAlpha>();
    m_TapLeftAlpha->ease = Ease::OutQuad;
    m_TapLeftAlpha->duration = FadeSeconds;
    // The callback holds `this`, so the hint must neither move nor die while the tween can still
    // finish.
    m_TapLeftAlpha->onFinished = [this] { TapLabelEvent(); };
}

void TapHint::Start() {
    m_TapLeftLabel->SetActive(true);
    Fade(0, 1, UIBoxRewardTapState::LeftStart);
}

void TapHint::Stop() {
    m_TapLeftLabel->SetActive(false);
    m_BoxRewardTapState = UIBoxRewardTapState::None;
}

void TapHint::TapLabelEvent() {
    using enum UIBoxRewardTapState;
    switch (m_BoxRewardTapState) {
    case LeftStart:
        return Fade(1, 0, LeftEnd);
    case LeftEnd:
        // The label changes sides only after a fade to 0, so the jump is not seen.
        Place(Right);
        return Fade(0, 1, RightStart);
    case RightStart:
        return Fade(1, 0, RightEnd);
    case RightEnd:
        Place(Left);
        return Fade(0, 1, LeftStart);
    case None:
        return m_TapLeftAlpha->Restart();
    }
}

void TapHint::Fade(float from, float to, UIBoxRewardTapState next) {
    m_TapLeftAlpha->from = from;
    m_TapLeftAlpha->to = to;
    m_TapLeftAlpha->Restart();
    m_BoxRewardTapState = next;
}

void TapHint::Place(float side) {
    m_TapLeftLabel->position = {side * Reach, m_TapLeftLabel->position.y, 0};
    // The sides mirror each other: right gives x 130 and a rotation of -20, left gives x -130 and
    // 20.
    m_TapLeftLabel->rotation.z = -side * Tilt;
}

} // namespace ruvenhall
