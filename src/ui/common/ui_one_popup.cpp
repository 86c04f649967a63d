/*
 * Shows one message, then quits, shows a second message or just closes. The button tries to quit
 * first and otherwise reaches `Close` through `Dismiss`; the back key comes to `Close` directly.
 */
#include "ui/common/ui_one_popup.h"

#include "constants/constant.h"
#include "platform/links.h"
#include "player/player_mgr.h"
#include "runtime/scene_mgr.h"
#include "runtime/sound_mgr.h"
#include "widgets/label.h"

namespace ruvenhall {

bool UIOnePopup::Initialize() {
    Bind("One Panel");
    m_MessageLabel = Find<Label>("Message Label");
    Wire({"Yes Sprite"});
    return true;
}

bool UIOnePopup::SetActive(bool isActive, const std::string& message, const std::string& nextMsg,
                           UiYesNoPopupType type) {
    if (!isActive) {
        Dismiss();
        return true;
    }
    m_MessageLabel->text = message;
    m_NextMsg = nextMsg;
    m_PopupType = type;
    Open();
    return true;
}

void UIOnePopup::OnClickSprite(Object& obj) {
    SoundMgr::Instance().Play_Button_Touch();
    if (obj.name == "Yes Sprite" && !QuitIfAsked())
        SetActive(false);
}

bool UIOnePopup::Close() {
    UIBase::Close();
    // The second message opens with no successor and with type `None`, so the chain ends there.
    // Its stack entry survives because both ways into `Close` have removed the old one beforehand.
    if (!QuitIfAsked() && !m_NextMsg.empty())
        SetActive(true, std::exchange(m_NextMsg, {}));
    return true;
}

// Returns true once quitting has begun, and the callers then skip their next step.
bool UIOnePopup::QuitIfAsked() const {
    PlayerMgr& player = PlayerMgr::Instance();
    if (m_PopupType == UiYesNoPopupType::ApplicationQuit_Version)
        Links::Open(Constant::StorePageUrl);
    else if (m_PopupType == UiYesNoPopupType::ApplicationQuit)
        player.ChangeLanguage(player.Temp_Change_Language, false);
    else
        return false;
    SceneMgr::Instance().StartQuit(true);
    return true;
}

} // namespace ruvenhall
