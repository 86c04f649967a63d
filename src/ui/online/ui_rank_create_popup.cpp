/*
 * Takes a nickname from the player, checks it locally and hands it to UIMgr for sending. Each
 * change of the input updates fileName, which the checks and Create read instead of the widget.
 * Create leaves the popup open, so a refused name can be corrected and tried again.
 */
#include "ui/online/ui_rank_create_popup.h"

#include "engine/collider.h"
#include "player/notices.h"
#include "player/player_mgr.h"
#include "protocol/nickname.h"
#include "services/ad_mgr.h"
#include "ui/main/ui_mgr.h"
#include "ui/online/flag_cell.h"
#include "ui/online/ui_change_flag_panel.h"
#include "widgets/sprite.h"
#include "widgets/text_input.h"

namespace ruvenhall {

bool UIRankCreatePopup::Initialize() {
    Bind("RankCreate_PopupPanel");
    m_FlagTexture = Find<Texture>("Flag_Texture");
    m_nickname_default = Find("NickNameBG_Label_defalt");
    m_CreateCover_Sprite = Find("Create_Cover");
    m_Create_Collider = Find<Collider>("Create_Sprite");
    m_nickname_input = Find<TextInput>("NickNameBG_Input");
    m_nickname_input->onChange = [this] { OnChangeInput(); };
    Wire({"Create_Sprite", "Black BG", "Esc Sprite", "ChangeFlag_Sprite"});
    return true;
}

bool UIRankCreatePopup::SetActive(bool isActive) {
    if (!isActive) {
        Dismiss();
        return true;
    }
    // Forgets a name left over from an earlier attempt.
    UIMgr::Instance().m_SendServer_TempNickname.clear();
    ChangeFlag();
    m_nickname_input->SetValue("");
    // Called directly, so that fileName, the cover and the collider match the emptied input
    // without relying on SetValue to raise onChange.
    OnChangeInput();
    Open();
    m_nickname_input->SetFocused(true);
    return true;
}

void UIRankCreatePopup::ChangeFlag() const {
    ShowFlag(*m_FlagTexture, PlayerMgr::Instance().RankingFlag);
}

void UIRankCreatePopup::OnChangeInput() {
    fileName = m_nickname_input->Value();
    // An empty name shows the cover and the placeholder and switches the create button's collider
    // off; the first typed character reverses all three.
    m_CreateCover_Sprite->SetActive(fileName.empty());
    m_nickname_default->SetActive(fileName.empty());
    m_Create_Collider->SetEnabled(!fileName.empty());
}

void UIRankCreatePopup::OnClickSprite(Object& obj) {
    if (obj.name == "Create_Sprite") {
        Create();
    } else if (obj.name == "ChangeFlag_Sprite") {
        UIMgr::Instance().ChangeFlag->SetActive(true);
    } else {
        // Both "Black BG" and "Esc Sprite" end up here, as does any other name not tested above.
        AdMgr::Instance().HideBanner();
        SetActive(false);
    }
}

bool UIRankCreatePopup::CheckNickName() const {
    return IsWellFormedNickname(fileName);
}

bool UIRankCreatePopup::CheckNickName_Filter_KO() const {
    // The result is inverted: true means that no listed word was found, so a passing name returns
    // true from each of the filter checks.
    return !ContainsAnyWord(fileName, PlayerMgr::Instance().Filter_KO);
}

bool UIRankCreatePopup::CheckNickName_Filter_US() const {
    return !ContainsAnyWord(fileName, PlayerMgr::Instance().Filter_US);
}

bool UIRankCreatePopup::CheckNickName_Filter_JA() const {
    return !ContainsAnyWord(fileName, PlayerMgr::Instance().Filter_JA);
}

void UIRankCreatePopup::Create() const {
    const PlayerMgr& player = PlayerMgr::Instance();
    // The form is checked before the word lists, so a name that fails both gets the message about
    // its form.
    if (!CheckNickName())
        return ShowToast("1000000972");
    if (!CheckNickName_Filter_KO() || !CheckNickName_Filter_US() || !CheckNickName_Filter_JA())
        return ShowToast("1000000973");

    UIMgr& ui = UIMgr::Instance();
    // Stored before either request starts, because neither call below is given the name.
    ui.m_SendServer_TempNickname = fileName;
    // At 0 the version is checked first, with a connect type that names nickname creation as its
    // purpose. At 1 the name is sent at once. Other values send nothing and show a message.
    if (player.Connected_Server == 0)
        ui.Cehck_SendServer_RequestCheckServerVersion(Server_ConnectType::VersionCheck_CreateNickname);
    else if (player.Connected_Server == 1)
        ui.Check_SendServer_CreateNickname();
    else
        ShowToast("1000000991");
}

} // namespace ruvenhall
