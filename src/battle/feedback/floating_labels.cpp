/*
 * Runs the short-lived labels that rise and fade: rewards of the battlefield, amounts at a counter
 * and level-up notes. Each kind sets its text and starting place first, then calls `FadeAway` and
 * `Rise`, whose tweens run side by side on the same object. The end of the fade deactivates the
 * object, which frees it for its next use.
 */
#include "battle/feedback/floating_labels.h"

#include "battle/feedback/object_pooling.h"
#include "constants/constant.h"
#include "engine/camera.h"
#include "engine/tween.h"
#include "player/player_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

const char* GainColor(GoodsType type) {
    switch (type) {
    case GoodsType::Gold:
        return "[FFC437]";
    case GoodsType::Honor:
        return Constant::HonorColor;
    case GoodsType::Carat:
        return Constant::CaratColor;
    case GoodsType::SoulStone:
        return "[76FF60]";
    default:
        return "";
    }
}

} // namespace

void FloatingLabel::OnCreate() {
    m_Panel = Owner().GetDrawable();
    m_Label = Owner().InChildren<Label>();
}

void FloatingLabel::OnDisable() {
    // Stops a rise that still runs when the fade ends, so that it cannot move the label in its
    // next use.
    Tween::Cancel(Owner());
}

void FloatingLabel::MoveOnto(const Object& origin) {
    Owner().SetWorldPosition(origin.WorldPosition());
    // Climbs to the nearest object that has a layer of its own, or to the root if none has.
    const Object* layered = &origin;
    while (!layered->layer && layered->Parent())
        layered = layered->Parent();
    Owner().layer = layered->layer;
}

void FloatingLabel::Rise(float height, float seconds, Ease ease) {
    // The end is measured from the present local y, so the label must be in place before this
    // call.
    Tween::MoveLocalY(Owner(), Owner().position.y + height, seconds).With(ease);
}

void FloatingLabel::FadeAway(float seconds, Ease ease) {
    // The last fade left the panel at 0.
    m_Panel->SetAlpha(1);
    const auto fade = [this](float alpha) { m_Panel->SetAlpha(alpha); };
    Tween::Value(Owner(), 1, 0, seconds, fade).With(ease).Then([this] { SetActive(false); });
}

void GoldDropComponent::OnCreate() {
    FloatingLabel::OnCreate();
    m_GoldSprite = Owner().InChildren<Sprite>();
}

void GoldDropComponent::Dress(GoodsType type) {
    if (type != GoodsType::Gold && type != GoodsType::Carat)
        return;
    const bool gold = type == GoodsType::Gold;
    m_GoldSprite->SetSprite(gold ? Constant::GoldSpriteName : Constant::CaratSpriteName);
    m_Label->text = (gold ? Constant::GoldColor : Constant::CaratColor) + GoldValue;
}

void GoldDropComponent::MoveOverBattlefield() {
    // The pool lies on the root of the layout, whose origin the screen's own camera keeps in the middle.
    const Vec2 screen = Camera::Main()->WorldToScreen(CreatePos->WorldPosition());
    // The middle of the screen becomes 0, 0, and y is flipped. This overwrites the whole position,
    // so callers add their own offsets afterwards.
    Owner().position = {screen.x - ScreenWidth / 2, ScreenHeight / 2 - screen.y, 0};
}

void GoldDropComponent::Go2(GoodsType type) {
    Dress(type);
    MoveOverBattlefield();
    // The template's contents lie as far off the other way, which brings them back over the box.
    Owner().position.x = -780;
    Owner().position.y -= 1970;
    // The fade outlasts the rise, so the label hangs still for its last 0.4 s.
    FadeAway(2);
    Rise(100, 1.6f);
}

void GoldDropComponent::Go() {
    Dress(GoodsType::Gold);
    MoveOverBattlefield();
    Owner().position.y -= 2000;
    FadeAway(1);
    Rise(100, 1);
}

void GoodsPlusComponent::Go(const Object& CreatePos, GoodsType type, const std::string& GoodsValue) {
    MoveOnto(CreatePos);
    // Many quests pay at once. As the last of its siblings, the newest amount covers the ones that are
    // fading.
    Owner().SetParent(Owner().Parent());
    m_Label->text = GainColor(type) + ('+' + GoodsValue);
    // At a time scale of 2 the label runs for 1.4 s in place of 0.7.
    const float seconds = 0.7f * PlayerMgr::Instance().NowTimeScale;
    FadeAway(seconds, alphaTweenType);
    Rise(25, seconds, moveTweenType);
}

void LabelAlphaComponent::ShowAt(Object& place) {
    Object* panel = ObjectPooling::Instance().GetObject("Level Up Panel");
    if (!panel)
        return;
    auto& label = panel->Get<LabelAlphaComponent>();
    label.CreatePos = place;
    panel->SetActive(true);
    label.Go();
}

void LabelAlphaComponent::Go() {
    MoveOnto(*CreatePos);
    m_Label->text = "Level Up";
    const float seconds = 0.4f * PlayerMgr::Instance().NowTimeScale;
    FadeAway(seconds);
    Rise(30, seconds);
}

} // namespace ruvenhall
