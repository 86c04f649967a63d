/*
 * Asks a yes-or-no question, closes on either button and quits on Yes. Closing comes first, so the
 * popup is off the back key's stack before quitting starts.
 */
#include "ui/common/ui_title_popup.h"

#include "runtime/scene_mgr.h"
#include "widgets/label.h"

namespace ruvenhall {

bool UITitlePopup::Initialize() {
    Bind("Title Popup Panel");
    Wire({"Yes Sprite", "No Sprite"});
    return true;
}

bool UITitlePopup::SetActive(bool isActive, const std::string& message, bool isKorea) {
    if (!isActive) {
        Dismiss();
        return true;
    }
    Find<Label>("Message Label").text = message;
    // Without `isKorea` the captions stay as they are, including Korean ones set by an earlier
    // opening.
    if (isKorea) {
        Find<Label>("Yes Label").text = "예";
        Find<Label>("No Label").text = "아니오";
    }
    Open();
    return true;
}

void UITitlePopup::OnClickSprite(Object& obj) {
    SetActive(false);
    if (obj.name == "Yes Sprite")
        SceneMgr::Instance().StartQuit(false);
}

} // namespace ruvenhall
