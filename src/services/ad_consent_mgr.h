#pragma once

#include "engine/component.h"
#include "foundation/date_time.h"
#include "platform/ads.h"

namespace ruvenhall {

/// Runs the ad service's consent step when the game starts. It stands in a start-up scene and stays from then
/// on, for the options panel's privacy form.
class AdConsentMgr : public Component {
public:
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the name that the game has always used
    static inline Handle<AdConsentMgr> _Instance;

    /// `onComplete` runs when the form is dismissed, with the error's message if there was one.
    void ShowPrivacyOptionsForm(AdConsent::Completion onComplete);
    void OpenPrivacyOptions();

    /// The consent step is over, whatever came of it.
    bool m_init = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnConsentInfoUpdated(const std::optional<std::string>& consentError);
    void OnFormDismissed(const std::optional<std::string>& formError);

    /// When the form was asked for, and when it was dismissed.
    DateTime m_checktime1 = DateTime::Now();
    DateTime m_checktime2 = DateTime::Now();
};

} // namespace ruvenhall
