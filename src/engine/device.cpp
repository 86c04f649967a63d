/*
 * Gives the game its view of the device and of time through the current World, so a World must
 * exist for all but Parse. The getters read what is stored there, while KeepAwake and Quit only
 * raise flags for others to act on.
 */
#include "engine/device.h"

#include "engine/world.h"

namespace ruvenhall {

DeviceLocale DeviceLocale::Parse(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return {};

    const std::size_t split = name.find_first_of("_-");
    // "nb_NO.UTF-8" becomes "no" and "NO". A bare "ko" leaves the country empty; it does not fall
    // back to "US".
    DeviceLocale locale{std::string(name.substr(0, split)),
                        split == std::string_view::npos ? "" : std::string(name.substr(split + 1))};
    if (locale.language == "id")
        locale.language = "in";
    else if (locale.language == "nb" || locale.language == "nn")
        locale.language = "no";
    return locale;
}

DeviceTime Device::Now() {
    return World::Current().options.clock;
}

const DeviceLocale& Device::Locale() {
    return World::Current().options.locale;
}

const std::string& Device::DataFolder() {
    return World::Current().options.dataFolder;
}

RandomSource& Device::Random() {
    return World::Current().random;
}

void Device::KeepAwake() {
    World::Current().keepAwake = true;
}

void Device::Quit() {
    World::Current().quitRequested = true;
}

float Time::Delta() {
    return World::Current().delta;
}

float Time::UnscaledDelta() {
    return World::Current().unscaledDelta;
}

double Time::Elapsed() {
    return World::Current().elapsed;
}

float Time::Scale() {
    return World::Current().timeScale;
}

void Time::SetScale(float scale) {
    World::Current().timeScale = scale;
}

} // namespace ruvenhall
