/*
 * Shows one floating text for each activation of its object, in steps that need their order.
 * `Initialize` stores the type, text and place, and `OnEnable` reads them to dress the label and
 * start the rise, so they must be set before the activation. A delayed call then lets `OnUpdate`
 * fade the label and deactivate the object.
 */
#include "battle/feedback/damage_ui_component.h"

#include "engine/device.h"
#include "engine/settings.h"
#include "engine/tween.h"
#include "widgets/label.h"

#include <algorithm>

namespace ruvenhall {

namespace {

constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};
constexpr Color Yellow{1, 1, 0, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

} // namespace

void DamageUIComponent::Configure(const Settings& settings) {
    TweenTwo = settings.Number("rise", TweenTwo);
}

bool DamageUIComponent::Initialize(int type, std::string_view text, Vec3 position) {
    Type = type;
    Text = text;
    InPos = position;
    return true;
}

void DamageUIComponent::OnEnable() {
    m_label = Owner().Get<Label>();
    m_FadeAlpha = 1;
    m_label->SetAlpha(m_FadeAlpha);
    m_label->text = Text;
    Owner().SetWorldPosition(InPos);

    if (Type == DamageType || Type == HealType) {
        // A critical text is known by its first letters. A critical heal grows to 1.5 but stays
        // green with a black outline.
        const bool critical = Text.starts_with("Cri");
        const bool fiery = critical && Type == DamageType;
        const Color plain = Type == HealType ? Green : White;
        m_label->color = fiery ? Yellow : plain;
        m_label->style.outlineColor = fiery ? Red : Black;
        Owner().SetScale(critical ? 1.5f : 1);
    }
    Tween::MoveLocalY(Owner(), Owner().position.y + 60, TweenTwo).With(Ease::OutCirc);
    Tween::DelayedCall(Owner(), 0.2f, [this] { m_isFade = true; });
}

void DamageUIComponent::OnDisable() {
    // Otherwise a delayed call left from this showing could start the fade of the next one early.
    Tween::Cancel(Owner());
    m_isFade = false;
}

void DamageUIComponent::OnUpdate() {
    if (!m_isFade)
        return;
    // At 3 per second the fade takes about 0.33 s. The clamp makes sure that the test for exactly
    // 0 succeeds.
    m_FadeAlpha = std::max(m_FadeAlpha - 3 * Time::Delta(), 0.0f);
    m_label->SetAlpha(m_FadeAlpha);
    if (m_FadeAlpha == 0)
        SetActive(false);
}

} // namespace ruvenhall
