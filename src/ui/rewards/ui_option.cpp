/*
 * Draws the settings panel and routes its taps. Opening reads the player's and the sound manager's
 * state afresh. A tap then either flips a setting kept in SoundMgr or PlayerMgr and redraws the
 * switches, or hands over to another panel, manager or link. The reminder switch can settle later,
 * when the system's permission callbacks arrive. The one state kept here besides the handles is
 * whether support rewards were already asked for since the panel opened.
 */
#include "ui/rewards/ui_option.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "platform/links.h"
#include "platform/notifications.h"
#include "player/player_mgr.h"
#include "player/support_reward.h"
#include "runtime/sound_mgr.h"
#include "services/ad_consent_mgr.h"
#include "services/ad_mgr.h"
#include "services/billing_mgr.h"
#include "ui/common/ui_one_popup.h"
#include "ui/main/ui_mgr.h"
#include "ui/online/ui_cs_reward_popup.h"
#include "ui/rewards/ui_language.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

#include <fmt/format.h>

#include <utility>

namespace ruvenhall {

namespace {

/// Sets a switch's icon, and the lever under it.
void ShowSwitch(Sprite& icon, std::string_view family, bool on) {
    // The suffix is 1 for on and 2 for off, so the family sound gives option_brn_icon_sound_1 when
    // it is on.
    icon.SetSprite(fmt::format("option_brn_icon_{}_{}", family, on ? 1 : 2));
    icon.Owner().Find<Sprite>("Lever Sprite").SetSprite(on ? "Skin_ToggleOn" : "Skin_ToggleOff");
}

} // namespace

bool UIOption::Initialize() {
    Bind("Option Panel");
    m_GameIDLabel = Find<Label>("GameID Label");
    m_CSLabel = Find("CS Label");
    m_GameVersionLabel = Find<Label>("version Label");
    m_PushSprite = Find<Sprite>("Push Sprite");
    m_SoundEffectSprite = Find<Sprite>("Sound Effect Sprite");
    m_BGSoundSprite = Find<Sprite>("BG Sound Sprite");
    m_ReviewObj = Find("review Sprite");
    m_GDPRObj = Find("GDPR Sprite");
    Wire({"Push Sprite", "Sound Effect Sprite", "BG Sound Sprite", "review Sprite", "GDPR Sprite",
          "Save Sprite", "Load Sprite", "share Sprite", "email Sprite", "Language Sprite", "CS Sprite",
          "Esc Sprite", "Black BG"});
    return true;
}

bool UIOption::SetActive(bool isActive) {
    if (!isActive) {
        Dismiss();
        return true;
    }

    const PlayerMgr& player = PlayerMgr::Instance();
    m_GameIDLabel->SetActive(!player.QuillomarUserId.empty());
    m_GameIDLabel->text = "ID : " + player.QuillomarUserId;
    // A cloud load can bring an id, so the caption has to find its way back up.
    m_CSLabel->position.y = player.QuillomarUserId.empty() ? 0 : 14;
    ShowSwitches();
    // The review and privacy buttons exclude each other, and m_gdpr_agree_new picks the one that
    // shows.
    m_ReviewObj->SetActive(!player.m_gdpr_agree_new);
    m_GDPRObj->SetActive(player.m_gdpr_agree_new);
    m_GameVersionLabel->text = fmt::format("V{}", BuildSettings::Version);
    // Each opening allows one new check for support rewards.
    check_clickcsreward = false;
    Open();
    return true;
}

void UIOption::OnClickSprite(Object& obj) {
    SoundMgr& sound = SoundMgr::Instance();
    sound.Play_Button_Touch();
    const std::string& name = obj.name;
    if (name == "Esc Sprite" || name == "Black BG") {
        // The middle ad is hidden here and not in SetActive, so closing the panel from code leaves
        // the ad as it is.
        AdMgr::Instance().HideMiddle();
        SetActive(false);
    } else if (name == "Sound Effect Sprite") {
        sound.IsSoundEffect = !sound.IsSoundEffect;
        ShowSwitches();
    } else if (name == "BG Sound Sprite") {
        ToggleMusic();
    } else if (name == "Push Sprite") {
        ToggleReminders();
    } else if (name == "Save Sprite") {
        UIMgr::Instance().check_server(1);
    } else if (name == "Load Sprite") {
        UIMgr::Instance().check_server(2);
    } else if (name == "share Sprite") {
        PlayerMgr::Instance().OnClickShare(
            fmt::format("{}\n{}", DBMgr::GetText("1000000962"), Constant::StorePageUrl));
    } else if (name == "email Sprite") {
        PlayerMgr::Instance().OnClickSendEmail();
    } else if (name == "review Sprite") {
        Links::Open(Constant::StorePageUrl);
    } else if (name == "Language Sprite") {
        UIMgr::Instance().Language->SetActive(true);
    } else if (name == "CS Sprite") {
        CheckReward();
    } else if (name == "GDPR Sprite" && AdConsentMgr::_Instance) {
        // Reached only while a consent manager exists; without one the tap just makes its sound.
        AdConsentMgr::_Instance->OpenPrivacyOptions();
    }
}

// Looks up support rewards, grants them and then reports them in one popup.
void UIOption::CheckReward() {
    // Raises the flag and returns its old value in one step. The first tap after an opening does
    // the lookup, and later taps skip it and get the same message as a lookup that found nothing.
    const bool asked = std::exchange(check_clickcsreward, true);
    const auto rewards = asked ? std::nullopt : BillingMgr::CheckAndGetReward();
    if (!rewards) {
        UIMgr::Instance().OnePopup->SetActive(true, DBMgr::GetText("1000000954"), "", UiYesNoPopupType::None);
        return;
    }

    std::string message;
    for (const TypeValueObj& reward : *rewards) {
        // Granting does not depend on the name, so a reward that is left out of the message is
        // still given.
        GrantSupportReward(reward.value);
        const std::string name = BillingMgr::GetProductName(reward.value);
        // Comparing addresses finds the first reward, whose name starts the message. Later names
        // get a line of their own unless they are shorter than two characters: Pack A, an empty
        // name and Pack B give two lines.
        if (&reward == &rewards->front())
            message = name;
        else if (name.size() > 1)
            message += "\n" + name;
    }
    UIMgr::Instance().OnePopup_CSReward->SetActive(true, message, true);
}

void UIOption::PermissionCallbacks_PermissionGranted(const std::string& /*permissionName*/) {
    SetReminders(true);
}

void UIOption::PermissionCallbacks_PermissionDenied(const std::string& /*permissionName*/) {
    SetReminders(false);
}

void UIOption::ToggleMusic() {
    SoundMgr& sound = SoundMgr::Instance();
    sound.IsBGSound = !sound.IsBGSound;
    // The flag alone does not touch music that is already playing, so the playback is started or
    // stopped to match it.
    if (sound.IsBGSound)
        sound.PlayBG();
    else
        sound.StopBG();
    ShowSwitches();
}

void UIOption::ToggleReminders() {
    // An Alarm of 1 means that reminders are off, and any other value counts as on. Switching off
    // needs no permission, so it happens at once.
    if (PlayerMgr::Instance().Alarm != 1) {
        SetReminders(false);
        return;
    }
    // The callbacks capture this panel, so it has to outlive the system's question.
    const Permission answer = Notifications::Get().RequestPermission(
        [this](const std::string& name) { PermissionCallbacks_PermissionGranted(name); },
        [this](const std::string& name) { PermissionCallbacks_PermissionDenied(name); });
    // Asked means that the answer will come through a callback, and the switch stays as it is
    // until then. Any other result is final and is applied now.
    if (answer != Permission::Asked)
        SetReminders(answer == Permission::Allowed);
}

void UIOption::SetReminders(bool on) {
    // The stored value is inverted: 0 for on and 1 for off.
    PlayerMgr::Instance().Alarm = on ? 0 : 1;
    ShowSwitches();
}

// Redraws all three switches from the stored settings, so callers change a setting first and need
// not say which one.
void UIOption::ShowSwitches() {
    const SoundMgr& sound = SoundMgr::Instance();
    ShowSwitch(*m_SoundEffectSprite, "sound", sound.IsSoundEffect);
    ShowSwitch(*m_BGSoundSprite, "sound_bgm", sound.IsBGSound);
    ShowSwitch(*m_PushSprite, "push", PlayerMgr::Instance().Alarm != 1);
}

} // namespace ruvenhall
