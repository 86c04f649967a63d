/*
 * Shows a text supplied by the caller under a heading chosen by isCS, and closes on its one wired
 * sprite; nothing is granted here.
 */
#include "ui/online/ui_cs_reward_popup.h"

#include "foundation/db_mgr.h"
#include "widgets/label.h"

namespace ruvenhall {

bool UICSRewardPopup::Initialize() {
    Bind("CSRewardPanel");
    m_messageLabel = Find<Label>("Message Label");
    m_messageLabel1 = Find<Label>("Message Label1");
    Wire({"Yes Sprite"});
    return true;
}

bool UICSRewardPopup::SetActive(bool isActive, const std::string& bodytext, bool isCS) {
    if (!isActive) {
        Dismiss();
        return true;
    }
    m_messageLabel->text = DBMgr::GetText(isCS ? "1000000955" : "1000000951");
    // Shown exactly as passed, without the trimming that UICloudDataPopup applies.
    m_messageLabel1->text = bodytext;
    Open();
    return true;
}

void UICSRewardPopup::OnClickSprite(Object&) {
    SetActive(false);
}

} // namespace ruvenhall
