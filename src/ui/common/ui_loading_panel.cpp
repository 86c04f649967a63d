/*
 * Scales a black background from 0 to 1 to cover the screen, and back to 0 to uncover it. A caller
 * swaps what lies behind in `onComplete`, then calls `SetActive(false)`, which ignores that
 * argument.
 */
#include "ui/common/ui_loading_panel.h"

#include "engine/tween.h"
#include "player/player_mgr.h"

namespace ruvenhall {

bool UILoadingPanel::Initialize() {
    m_PopupPanel = FindObject("Loading Panel");
    m_BlackBGPanel = m_PopupPanel->Find("Black BG Panel");
    m_ObjectPanel = m_PopupPanel->Find("Object Panel");
    m_PopupPanel->SetActive(false);
    return true;
}

bool UILoadingPanel::SetActive(bool isActive, bool objactive, std::function<void()> onComplete) {
    const float seconds = PlayerMgr::Instance().NowTimeScale * 0.8f;
    const auto resize = [this](float scale) { m_BlackBGPanel->SetScale(scale); };
    m_ObjectPanel->SetActive(isActive && objactive);

    // Only the shrinking belongs to the panel, so that it can be cut short without losing an `onComplete`.
    Tween::Cancel(*m_PopupPanel);
    if (isActive) {
        resize(0);
        m_PopupPanel->SetActive(true);
        Tween::Value(*m_BlackBGPanel, 0, 1, seconds, resize).Then(std::move(onComplete));
    } else {
        // The panel goes inactive only at the end of the shrinking. Covering again must cancel
        // this tween, or its end would hide the new cover.
        Tween::Value(*m_PopupPanel, 1, 0, seconds, resize).Then([this] { m_PopupPanel->SetActive(false); });
    }
    return true;
}

} // namespace ruvenhall
