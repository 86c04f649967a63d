#pragma once

#include "engine/geometry.h"
#include "ui/rewards/guide_figure.h"

#include <functional>
#include <optional>
#include <string>

namespace ruvenhall {

class Label;
class Panel;

/// The tutorial's presenter: Tovina's talk bubble, and a finger that taps again and again where the player
/// should. The steps themselves are `PlayerMgr`'s. It is no popup, so the back key does not close it.
class UIHelperPanel {
public:
    bool Initialize();
    /// Starts the finger's next press when the last one has finished.
    void Update();

    /// Shows the bubble, or replaces its text while it is up; `onComplete` runs on the first tap on its
    /// backdrop. Hiding the bubble leaves the finger alone.
    void SetActive(bool isActive, const std::string& message = {}, std::function<void()> onComplete = {});
    void OnClickSprite(const Object& obj);
    void InvokeCallBack();
    /// Lifts the bubble over the popup of the tutorial's gift.
    void ChangeDepth();

    /// Starts one press, after moving the finger to `startPos`. A local position counts from the middle of
    /// the screen's top edge.
    void FingerAction(bool islocal, std::optional<Vec3> startPos);
    void EndFinger();
    bool IsFinger() const { return m_OnFinger; }
    /// Turns the finger to point downwards, at a bottom tab, and back.
    void ChangeRotation();
    void ChangeRotation_Reset();

    /// Takes the finger and the bubble away, for when another game is loaded in the middle of the tutorial.
    void Dismiss();

private:
    void Press(float seconds);

    Handle<Panel> m_PopupPanel;
    Handle<Object> m_FingerPanel;
    Handle<Sprite> m_FingerSprite;
    /// The ring that grows under the finger.
    Handle<Object> m_CompSprite;
    Handle<Label> m_MessageLabel;
    Handle<TweenAlpha> m_MessageLabel_TA;
    /// These own the delayed calls of the finger and of the bubble, so that each can be cancelled by itself.
    Handle<Object> m_FingerDelayed;
    Handle<Object> m_ActiveDelayed;
    GuideFigure m_tovina;

    bool m_Initialize = false;
    bool m_OnFinger = false;
    /// The last press has finished.
    bool m_EndFinger = false;
    /// The bubble is up, and Tovina has yet to come in.
    bool m_entranceDue = false;
    std::function<void()> m_Complete;
};

} // namespace ruvenhall
