#pragma once

#include "platform/device_service.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace ruvenhall {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, std::string> value;
};

/// The service that counts what players do.
class Analytics : public DeviceService<Analytics> {
public:
    static Analytics& StandIn();

    /// Checks that the service can run, and reports what stands in its way, if anything.
    virtual void CheckDependencies(std::function<void(std::optional<std::string> problem)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetConsent(bool analyticsStorage, bool adStorage) = 0;
    /// Throws when the event cannot be recorded.
    virtual void Log(const std::string& event, const std::optional<AnalyticsParameter>& parameter) = 0;
};

} // namespace ruvenhall
