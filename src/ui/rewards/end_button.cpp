/*
 * Drives one button through handles that Bind caches, so Bind has to run before any other method
 * here.
 */
#include "ui/rewards/end_button.h"

#include "engine/collider.h"
#include "engine/object.h"
#include "widgets/widget_tween.h"

namespace ruvenhall {

namespace {

constexpr float Rise = 50;

} // namespace

void EndButton::Bind(Object& stage) {
    m_EndSprite = stage.Find("End Sprite");
    m_EndBoxcollider = m_EndSprite->Get<Collider>();
    m_EndSprite_TA = m_EndSprite->Get<TweenAlpha>();
    m_EndSprite_TP = m_EndSprite->Get<TweenPosition>();
}

void EndButton::Enter(float delay, float restingY) {
    m_EndSprite->SetActive(true);
    m_EndSprite_TA->delay = delay;
    m_EndSprite_TA->Restart();
    // The slide starts Rise below its resting place: the default of -354 runs from -404 to -354.
    // Both tweens share the delay, so the fade and the slide stay in step.
    m_EndSprite_TP->from = {0, restingY - Rise, 0};
    m_EndSprite_TP->to = {0, restingY, 0};
    m_EndSprite_TP->delay = delay;
    m_EndSprite_TP->Restart();
}

void EndButton::Hide() {
    m_EndSprite->SetActive(false);
}

void EndButton::SetTouchable(bool touchable) {
    m_EndBoxcollider->SetEnabled(touchable);
}

} // namespace ruvenhall
