/*
 * Loads the player's state when its scene starts, then holds the scene until the ad consent
 * manager has initialized and the player has closed the panel about lost saves, if one was shown.
 * `OnStart` records the country, loads, asks for the notification permission and starts the
 * waiting routine. That routine and `OnTermsDefault` both end in `StartNext`, which lets one
 * hand-over through.
 */
#include "app/gdpr_manager.h"

#include "app/first_load.h"
#include "app/hand_over.h"
#include "constants/build_settings.h"
#include "engine/collider.h"
#include "engine/device.h"
#include "platform/european_union.h"
#include "platform/links.h"
#include "platform/notifications.h"
#include "player/player_mgr.h"
#include "services/ad_consent_mgr.h"
#include "ui/common/ui_base.h"
#include "widgets/label.h"

#include <fmt/format.h>

#include <filesystem>

namespace ruvenhall {

bool GDPRManager::check_country(std::string_view country_code) {
    return IsInEuropeanUnion(country_code);
}

void GDPRManager::OnCreate() {
    RescaleRoot(Owner());
}

void GDPRManager::OnStart() {
    PlayerMgr::Instance().m_country_in_europe = check_country(Device::Locale().country);
    LoadData();
    // After the load, so that an answer overrides the saved switch however soon it comes.
    Notifications::Get().RequestPermission(PermissionCallbacks_PermissionGranted,
                                           PermissionCallbacks_PermissionDenied);
    StartRoutine(Owner(), LoadEnd_Consent());
}

bool GDPRManager::LoadData() {
    const FirstLoad load = LoadPlayer();
    PlayerMgr& player = PlayerMgr::Instance();
    player.ChangeLanguage(player.m_Language, true);
    // Zero counts as not set yet; a flag that already has another value is kept.
    if (player.RankingFlag == 0)
        player.RankingFlag = PlayerMgr::CheckFlagLanguage();
    player.CheckCountryLanguage();

    // A save replaced by its backup also leaves a kept file, but the panel is only for a player
    // who has to start anew.
    if (load.newPlayer && !load.keptFiles.empty())
        ReportLostSave(load.keptFiles);
    return load.newPlayer;
}

void GDPRManager::ReportLostSave(const std::vector<std::string>& keptFiles) {
    Object& panel = Owner().Find("Lost Save Panel");
    panel.Find<Label>("Files Label").text = fmt::format(
        "{}\n{}", std::filesystem::absolute(Device::DataFolder()).string(), fmt::join(keptFiles, ", "));
    panel.SetActive(true);
    ScaleIn(panel.Find("Object Panel"));
    m_reporting = true;
    OnClick(panel.Find("Yes Sprite"), [this, &panel](Object&) {
        panel.SetActive(false);
        m_reporting = false;
    });
}

// Looks once a frame, so the report and the consent manager may finish in either order.
Routine GDPRManager::LoadEnd_Consent() {
    while (m_reporting || !AdConsentMgr::_Instance->m_init)
        co_await NextFrame();
    StartNext();
}

void GDPRManager::OnTermsDefault() {
    PlayerMgr::Instance().m_gdpr_agree = true;
    StartNext();
}

void GDPRManager::StartNext() {
    // The exchange returns the old value: false on the first call, true on later ones, which then
    // start nothing.
    if (!std::exchange(m_leaving, true))
        StartRoutine(Owner(), HandOver(SceneType::Title));
}

void GDPRManager::OpenLink_policy_gdpr() {
    Links::Open(BuildSettings::GdprPolicyUrl);
}

// The switch is inverted: 0 stands for granted and 1 for denied.
void GDPRManager::PermissionCallbacks_PermissionGranted(const std::string& /*permissionName*/) {
    PlayerMgr::Instance().Alarm = 0;
}

void GDPRManager::PermissionCallbacks_PermissionDenied(const std::string& /*permissionName*/) {
    PlayerMgr::Instance().Alarm = 1;
}

} // namespace ruvenhall
