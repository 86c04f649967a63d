/*
 * Runs a dialog of two pages, where consent is withdrawn only by the first page's cancel button
 * followed by the second page's ok button. The link button opens a page of information and leaves
 * the dialog up, and the remaining buttons close it without changing anything.
 */
#include "ui/rewards/ui_gdpr_popup.h"

#include "constants/build_settings.h"
#include "platform/links.h"
#include "player/player_mgr.h"
#include "runtime/scene_mgr.h"
#include "runtime/sound_mgr.h"

namespace ruvenhall {

bool UIGDPRPopup::Initialize() {
    Bind("GDPR Panel");
    m_first_obj = Find("first");
    m_second_obj = Find("second");
    Wire({"first_Button_ok", "first_Button_cancel", "second_Button_ok", "second_Button_cancel",
          "btn_learn more", "Black BG", "Esc Sprite"});
    return true;
}

void UIGDPRPopup::SetActive(bool isActive) {
    if (!isActive) {
        Dismiss();
        return;
    }
    // The dialog may have been closed on page 2, so each opening goes back to page 1.
    ShowPage(1);
    Open();
}

void UIGDPRPopup::OnClickSprite(Object& obj) {
    SoundMgr::Instance().Play_Button_Touch();
    const std::string& name = obj.name;
    if (name == "first_Button_cancel") {
        ShowPage(2);
    } else if (name == "second_Button_ok") {
        PlayerMgr& player = PlayerMgr::Instance();
        // The flag has to change before the save, and the save has to come before the quit, or the
        // withdrawal would not be in the saved data.
        player.m_gdpr_agree = false;
        player.AllSaveBytes(true);
        SceneMgr::Instance().StartQuit(true);
    } else if (name == "btn_learn more") {
        Links::Open(BuildSettings::ConsentInfoUrl);
    } else if (name == "first_Button_ok" || name == "second_Button_cancel" || name == "Esc Sprite" ||
               name == "Black BG") {
        SetActive(false);
    }
}

void UIGDPRPopup::ShowPage(int page) {
    m_first_obj->SetActive(page == 1);
    m_second_obj->SetActive(page == 2);
}

} // namespace ruvenhall
