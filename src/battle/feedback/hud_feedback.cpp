/*
 * Animates two parts of the screen: a won box that drops, bounces and shrinks away, and a badge
 * that pulses from its enabling to its disabling.
 */
#include "battle/feedback/hud_feedback.h"

#include "engine/tween.h"
#include "player/player_mgr.h"
#include "widgets/sprite.h"

#include <string>

namespace ruvenhall {

void BoxDropComponent::OnCreate() {
    m_Sprite = Owner().Get<Sprite>();
    Owner().SetScale(0);
}

void BoxDropComponent::Go(int boxNum) {
    Object& box = Owner();
    // A box still on its way is cut off, so that its tweens do not pull at the new one.
    Tween::Cancel(box);
    box.position = {272, 475, 0};
    box.SetScale(2);
    m_Sprite->SetSprite("box_" + std::to_string(boxNum));

    const float pace = PlayerMgr::Instance().NowTimeScale;
    Tween::MoveLocalY(box, 200, 0.8f * pace).With(Ease::OutBounce).Then([&box, pace] {
        // At a pace of 1 the shrinking starts 0.3 s into the move and ends 0.3 s after it.
        Tween::Scale(box, 0, 0.6f * pace).After(0.3f * pace);
        Tween::MoveLocal(box, {80, 61, 0}, 0.6f * pace).With(Ease::OutExpo);
    });
}

void NewUIComponent::OnEnable() {
    m_restScale = Owner().scale;
    Tween::Scale(Owner(), 1.4f, 1).PingPong();
}

void NewUIComponent::OnDisable() {
    Tween::Cancel(Owner());
    // Left in mid-pulse, it would start a little larger each time until it no longer moved.
    Owner().scale = m_restScale;
}

} // namespace ruvenhall
