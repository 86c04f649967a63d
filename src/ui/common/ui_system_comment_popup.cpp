/*
 * Plays a toast as two tweens on its background: it pops in over 0.3, and after a delay of 2 it
 * shrinks over 0.15 and hides. These times are multiplied by `NowTimeScale`.
 */
#include "ui/common/ui_system_comment_popup.h"

#include "engine/tween.h"
#include "player/player_mgr.h"
#include "widgets/label.h"

namespace ruvenhall {

bool UISystemCommentPopup::Initialize() {
    m_PopupPanel = FindObject("System Comment Popup Panel");
    m_BGSprite = m_PopupPanel->Find("BGObj");
    m_MessageLabel = m_PopupPanel->Find<Label>("Message Label");
    Hide();
    return true;
}

bool UISystemCommentPopup::SetActive(bool isActive, const std::string& message) {
    // Drops the shrinking still pending from an earlier toast, whose `Hide` would otherwise wipe
    // out the new message too early.
    Tween::Cancel(*m_BGSprite);
    if (!isActive) {
        Hide();
        return true;
    }

    const float timeScale = PlayerMgr::Instance().NowTimeScale;
    m_PopupPanel->SetActive(true);
    m_MessageLabel->text = message;
    m_BGSprite->SetScale(0);
    Tween::Scale(*m_BGSprite, 1, timeScale * 0.3f).With(Ease::OutBack);
    Tween::Scale(*m_BGSprite, 0, timeScale * 0.15f).After(timeScale * 2).Then([this] { Hide(); });
    return true;
}

void UISystemCommentPopup::Hide() {
    m_MessageLabel->text.clear();
    m_PopupPanel->SetActive(false);
}

} // namespace ruvenhall
