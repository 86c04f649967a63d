/*
 * Gives the screens their shared life: `Bind` finds and hides the panel, `Open` shows it and
 * pushes it on the back key's stack, and `Dismiss` takes it off again and calls `Close`. `Close`
 * itself leaves the stack alone, because `CloseTop` has popped the entry by then.
 */
#include "ui/common/ui_base.h"

#include "engine/collider.h"
#include "engine/tween.h"
#include "player/player_mgr.h"
#include "ui/common/ui_active_mgr.h"

namespace ruvenhall {

UIBase::UIBase() {
    PlayerMgr::Instance().Languaged[this] = [this] { OnLanguage(); };
}

UIBase::~UIBase() {
    // The callback and the stack entry both hold this address, so they must not outlive the
    // screen.
    PlayerMgr::Instance().Languaged.erase(this);
    UIActiveMgr::Instance().Remove(*this);
}

bool UIBase::Close() {
    MainPanel->SetActive(false);
    return true;
}

void UIBase::Bind(std::string_view panelName) {
    Object& panel = FindObject(panelName);
    MainPanel = panel.Get<Panel>();
    m_ObjectPanel = panel.TryFind("Object Panel");
    panel.SetActive(false);
    IsInitialize = true;
}

void UIBase::Wire(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths)
        OnClick(Find(path), [this](Object& obj) { OnClickSprite(obj); });
}

void UIBase::Open() {
    MainPanel->SetActive(true);
    if (m_ObjectPanel)
        ScaleIn(*m_ObjectPanel);
    UIActiveMgr::Instance().Push(*this);
}

bool UIBase::Dismiss() {
    UIActiveMgr::Instance().Remove(*this);
    // The test keeps an override of `Close` from doing its further work for a screen already
    // hidden.
    return Active() && Close();
}

bool UIBase::OpenOrDismiss(bool isActive) {
    if (isActive)
        Open();
    else
        Dismiss();
    return true;
}

void ScaleIn(Object& body) {
    Tween::Cancel(body);
    body.SetScale(0);
    Tween::Scale(body, 1, PlayerMgr::Instance().NowTimeScale * 0.3f).With(Ease::OutExpo);
}

} // namespace ruvenhall
