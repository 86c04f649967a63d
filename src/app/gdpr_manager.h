#pragma once

#include "engine/component.h"
#include "engine/routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall {

/// The consent scene: it loads the player's state and waits for the consent to ads.
class GDPRManager : public Component {
public:
    /// Whether a two-letter code, in capitals, is that of a country of the European Union.
    static bool check_country(std::string_view country_code);

    /// Returns true when it made a new player.
    bool LoadData();

    /// What the buttons of a consent screen may call.
    void OnTermsDefault();
    void StartNext();
    static void OpenLink_policy_gdpr();

    static void PermissionCallbacks_PermissionGranted(const std::string& permissionName);
    static void PermissionCallbacks_PermissionDenied(const std::string& permissionName);

private:
    void OnCreate() override;
    void OnStart() override;
    Routine LoadEnd_Consent();
    void ReportLostSave(const std::vector<std::string>& keptFiles);

    /// The player has yet to read where the unreadable saves are kept.
    bool m_reporting = false;
    bool m_leaving = false;
};

} // namespace ruvenhall
