#include "platform/stand_ins/stand_in.h"

#include "engine/console.h"
#include "engine/device.h"
#include "engine/tween.h"
#include "platform/whole_file.h"

#include <fmt/core.h>

namespace ruvenhall {

void StandInComponent::Later(std::function<void()> call) const {
    Tween::DelayedCall(Owner(), 0, std::move(call));
}

std::string DataFile(std::string_view name) {
    return fmt::format("{}/{}", Device::DataFolder(), name);
}

void KeepText(const std::string& path, std::string_view text) {
    // The caller is not told of a failure and carries on; the warning is the only trace.
    if (!WriteWholeFile(path, std::vector<std::uint8_t>(text.begin(), text.end())))
        Console::Warning(fmt::format("{} could not be written", path));
}

} // namespace ruvenhall
