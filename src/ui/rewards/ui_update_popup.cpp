/*
 * Shows a message whose one button opens the store page and starts quitting the game. A second
 * message can wait behind the first, and Close then opens the popup again to show it. m_PopupType
 * records a press of the button and decides which of the two ways Close takes.
 */
#include "ui/rewards/ui_update_popup.h"

#include "constants/constant.h"
#include "platform/links.h"
#include "runtime/scene_mgr.h"
#include "runtime/sound_mgr.h"
#include "widgets/label.h"

#include <utility>

namespace ruvenhall {

namespace {

void LeaveForStore() {
    Links::Open(Constant::StorePageUrl);
    SceneMgr::Instance().StartQuit(true);
}

} // namespace

bool UIUpdatePopup::Initialize() {
    m_PopupType = UiYesNoPopupType::None;
    Bind("UpdatePanel");
    m_MessageLabel = Find<Label>("Message Label");
    Wire({"Yes Sprite"});
    return true;
}

bool UIUpdatePopup::SetActive(bool isActive, const std::string& message, std::string nextMsg,
                              UiYesNoPopupType /*type*/) {
    if (!isActive) {
        Dismiss();
        return true;
    }
    m_NextMsg = std::move(nextMsg);
    // A press during an earlier showing must not make the closing of this one open the store.
    m_PopupType = UiYesNoPopupType::None;
    m_MessageLabel->text = message;
    Open();
    return true;
}

void UIUpdatePopup::OnClickSprite(Object& obj) {
    SoundMgr::Instance().Play_Button_Touch();
    if (obj.name != "Yes Sprite")
        return;
    m_PopupType = UiYesNoPopupType::ApplicationQuit_Version;
    LeaveForStore();
}

bool UIUpdatePopup::Close() {
    UIBase::Close();
    // The waiting text is taken out of m_NextMsg first, because SetActive overwrites that member
    // before it copies its message into the label.
    if (m_PopupType == UiYesNoPopupType::ApplicationQuit_Version)
        LeaveForStore();
    else if (!m_NextMsg.empty())
        SetActive(true, std::exchange(m_NextMsg, {}));
    return true;
}

} // namespace ruvenhall
