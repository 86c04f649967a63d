#include "engine/device.h"
#include "platform/analytics.h"
#include "platform/stand_ins/stand_in.h"

#include <fmt/chrono.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace ruvenhall {

namespace {

constexpr const char* EventFile = "Analytics.log";
/// A file that has grown beyond this is begun anew at the next start.
constexpr std::uintmax_t LargestFile = 1 << 20;

/// Writes each event as a line of a file in the data folder. Nothing leaves the machine.
class AnalyticsFile : public StandInComponent, public Analytics {
public:
    void CheckDependencies(std::function<void(std::optional<std::string>)> done) override {
        std::error_code error;
        if (std::filesystem::file_size(DataFile(EventFile), error) > LargestFile && !error)
            std::filesystem::remove(DataFile(EventFile), error);
        Later([done] { done(std::nullopt); });
    }

    void SetCollectionEnabled(bool enabled) override { m_collecting = enabled; }
    void SetConsent(bool analyticsStorage, bool /*adStorage*/) override { m_mayStore = analyticsStorage; }

    void Log(const std::string& event, const std::optional<AnalyticsParameter>& parameter) override {
        if (!m_collecting || !m_mayStore)
            return;
        // The device's time is local already, so no zone may be added to it.
        const auto seconds = std::chrono::floor<std::chrono::seconds>(Device::Now().time_since_epoch());
        std::ofstream file(DataFile(EventFile), std::ios::app);
        file << fmt::format("{:%F %T} {}", fmt::gmtime(std::time_t{seconds.count()}), event);
        if (parameter)
            std::visit([&](const auto& value) { file << ' ' << parameter->name << '=' << value; },
                       parameter->value);
        if (!(file << '\n').flush())
            throw std::runtime_error(fmt::format("{} could not be written", DataFile(EventFile)));
    }

private:
    bool m_collecting = false;
    bool m_mayStore = false;
};

} // namespace

Analytics& Analytics::StandIn() {
    return TheStandIn<AnalyticsFile>("Analytics File");
}

} // namespace ruvenhall
