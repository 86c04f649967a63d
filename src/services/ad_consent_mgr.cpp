/*
 * Runs the consent step as a chain of callbacks: the start asks for fresh consent information,
 * success asks for the form, and the form's dismissal ends the step. An error at either stage ends
 * it too, so m_init does not tell success from failure.
 */
#include "services/ad_consent_mgr.h"

#include "engine/console.h"
#include "engine/object.h"
#include "player/player_mgr.h"

namespace ruvenhall {

void AdConsentMgr::OnCreate() {
    Owner().KeepAcrossScenes();
    _Instance = *this;
}

void AdConsentMgr::OnStart() {
    AdConsent::Get().UpdateInformation(false, [this](const auto& error) { OnConsentInfoUpdated(error); });
}

void AdConsentMgr::OnConsentInfoUpdated(const std::optional<std::string>& consentError) {
    if (consentError) {
        m_init = true;
        return;
    }
    m_checktime1 = DateTime::Now();
    AdConsent::Get().ShowFormIfRequired([this](const auto& error) { OnFormDismissed(error); });
}

void AdConsentMgr::OnFormDismissed(const std::optional<std::string>& formError) {
    m_init = true;
    if (formError) {
        Console::Error(*formError);
        return;
    }
    // The service does not say whether it showed the form; only the time that it took does.
    m_checktime2 = DateTime::Now();
    // With a delay of 1, a dismissal after 0.2 s changes nothing, while one after 5 s counts as a
    // new agreement.
    if ((m_checktime2 - m_checktime1).TotalSeconds() > static_cast<double>(PlayerMgr::m_GDPR_delayTime))
        PlayerMgr::Instance().m_gdpr_agree_new = true;
}

void AdConsentMgr::ShowPrivacyOptionsForm(AdConsent::Completion onComplete) {
    AdConsent::Get().ShowPrivacyOptions(std::move(onComplete));
}

void AdConsentMgr::OpenPrivacyOptions() {
    ShowPrivacyOptionsForm([](const auto&) {});
}

} // namespace ruvenhall
