/*
 * Drives two independent parts of the tutorial, a talk bubble and a tapping finger. SetActive
 * shows the bubble with faint text, and a delayed call then fades the text in and, on a fresh
 * showing, brings in the figure. For the finger, FingerAction waits and calls Press, whose end
 * sets m_EndFinger, and Update answers that with the next FingerAction. This loop runs until
 * EndFinger clears both flags.
 */
#include "ui/rewards/ui_helper_panel.h"

#include "constants/constant.h"
#include "engine/collider.h"
#include "engine/tween.h"
#include "player/player_mgr.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/widget_tween.h"

#include <utility>

namespace ruvenhall {

bool UIHelperPanel::Initialize() {
    Object& bubble = FindObject("Helper Panel");
    m_PopupPanel = bubble.Get<Panel>();
    OnClick(bubble.Find("Black BG"), [this](Object& obj) { OnClickSprite(obj); });
    m_MessageLabel = bubble.Find<Label>("Message Label");
    m_MessageLabel_TA = bubble.Find<TweenAlpha>("Message Label");
    m_tovina.Bind(bubble);
    m_ActiveDelayed = bubble.Find("ActiveDelayed");
    m_FingerDelayed = bubble.Find("FingerDelayed");

    m_FingerPanel = FindObject("Finger Panel");
    m_FingerSprite = m_FingerPanel->Find<Sprite>("Finger Sprite");
    m_CompSprite = m_FingerPanel->Find("Comp Sprite");

    bubble.SetActive(false);
    m_FingerPanel->SetActive(false);
    m_Initialize = true;
    return true;
}

void UIHelperPanel::Update() {
    // No position is passed, so the finger presses again where it already is.
    if (m_Initialize && m_OnFinger && m_EndFinger)
        FingerAction(true, std::nullopt);
}

void UIHelperPanel::SetActive(bool isActive, const std::string& message, std::function<void()> onComplete) {
    if (!isActive) {
        m_PopupPanel->SetActive(false);
        return;
    }

    // Drops the reveal still pending for an earlier message, so that only the newest one runs.
    Tween::Cancel(*m_ActiveDelayed);
    m_Complete = std::move(onComplete);
    // Must be tested before the panel is switched on below, or the bubble would always seem to be
    // up and the figure would never be due.
    if (!m_PopupPanel->ActiveSelf()) {
        m_entranceDue = true;
        m_tovina.WaitOffScreen(-145);
        m_MessageLabel_TA->SetEnabled(false);
    }
    m_PopupPanel->SetActive(true);
    m_MessageLabel->text = message;
    m_MessageLabel->SetAlpha(GuideFigure::Faint);

    // A second message may replace this call before it runs, and then has to bring her in itself.
    Tween::DelayedCall(*m_ActiveDelayed, 0.2F * PlayerMgr::Instance().NowTimeScale, [this] {
        // Reading the flag also clears it, so the figure enters once for each showing. A message
        // that replaces another finds it false, and its text fades in without a delay.
        if (std::exchange(m_entranceDue, false))
            m_tovina.Enter();
        else
            m_MessageLabel_TA->delay = 0;
        m_MessageLabel_TA->Restart();
    });
}

void UIHelperPanel::OnClickSprite(const Object& obj) {
    if (obj.name == "Black BG")
        InvokeCallBack();
}

void UIHelperPanel::InvokeCallBack() {
    // The callback is taken out before it runs, so a second tap does nothing, and a callback that
    // shows the next message can store a new one without losing it.
    if (const auto complete = std::exchange(m_Complete, nullptr))
        complete();
}

void UIHelperPanel::ChangeDepth() {
    m_PopupPanel->depth = 15;
}

void UIHelperPanel::FingerAction(bool islocal, std::optional<Vec3> startPos) {
    m_OnFinger = true;
    // Cleared so that Update does not start another press while this one is under way.
    m_EndFinger = false;
    m_FingerPanel->SetActive(true);
    if (startPos && islocal)
        m_FingerPanel->position = *startPos;
    else if (startPos)
        m_FingerPanel->SetWorldPosition(*startPos);

    m_FingerSprite->SetSprite(Constant::FingerUp);
    m_CompSprite->SetScale(0);
    // At a time scale of 1 the finger is up for 0.5 seconds and pressed for 0.5, so one press
    // takes about a second.
    const float half = 0.5F * PlayerMgr::Instance().NowTimeScale;
    Tween::DelayedCall(*m_FingerDelayed, half, [this, half] { Press(half); });
}

void UIHelperPanel::Press(float seconds) {
    m_FingerSprite->SetSprite(Constant::FingerDown);
    Tween::Scale(*m_CompSprite, 1.8F, seconds).Then([this] {
        m_CompSprite->SetScale(0);
        m_EndFinger = true;
    });
}

void UIHelperPanel::EndFinger() {
    // The finger may be waiting or pressing, so both are cancelled; a leftover would cut into the
    // next FingerAction.
    Tween::Cancel(*m_CompSprite);
    Tween::Cancel(*m_FingerDelayed);
    m_CompSprite->SetScale(0);
    m_FingerPanel->SetActive(false);
    m_OnFinger = false;
    m_EndFinger = false;
}

void UIHelperPanel::ChangeRotation() {
    m_FingerPanel->rotation = {0, 0, 125};
}

void UIHelperPanel::ChangeRotation_Reset() {
    m_FingerPanel->rotation = {0, 0, 0};
}

void UIHelperPanel::Dismiss() {
    EndFinger();
    SetActive(false);
}

} // namespace ruvenhall
