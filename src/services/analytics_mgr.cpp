/*
 * Forwards game events to the analytics service. Initialize stores the switch and starts a
 * dependency check, whose callback opens the gate for Send. Both forms of LogEvent and
 * AnalyticsLog end in Send, and what arrives before the gate opens is dropped, not queued.
 */
#include "services/analytics_mgr.h"

#include "engine/console.h"
#include "platform/analytics.h"

namespace ruvenhall {

void AnalyticsMgr::Initialize(bool used) {
    isused = used;
    // When switched off, the service is not contacted at all.
    if (!isused)
        return;
    Analytics::Get().CheckDependencies([this](const std::optional<std::string>& problem) {
        if (problem) {
            Console::Error("Analytics cannot start: " + *problem);
            return;
        }
        Analytics::Get().SetCollectionEnabled(true);
        m_loadend = true;
        Analytics::Get().SetConsent(true, true);
    });
}

void AnalyticsMgr::AnalyticsLog(const std::string& value) {
    Send(value, std::nullopt);
}

void AnalyticsMgr::LogEvent(const std::string& eventCategory, const std::string& eventAction,
                            std::int64_t value) {
    Send(eventCategory, AnalyticsParameter{eventAction, value});
}

void AnalyticsMgr::LogEvent(const std::string& eventCategory, const std::string& eventAction,
                            const std::string& value) {
    Send(eventCategory, AnalyticsParameter{eventAction, value});
}

void AnalyticsMgr::Send(const std::string& event, const std::optional<AnalyticsParameter>& parameter) const {
    if (!isused || !m_loadend)
        return;
    // A standard exception from the service ends as a console line, so a failed report does not
    // interrupt the gameplay code that made it.
    try {
        Analytics::Get().Log(event, parameter);
    } catch (const std::exception& error) {
        Console::Error(error.what());
    }
}

} // namespace ruvenhall
