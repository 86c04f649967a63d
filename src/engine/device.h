#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace ruvenhall {

class RandomSource;

/// What a wall clock beside the device shows: local time, without a zone.
using DeviceTime = std::chrono::local_time<std::chrono::microseconds>;

/// A language and a country in the codes that a phone gives ("in" for Indonesian, "no" for Norwegian).
struct DeviceLocale {
    std::string language = "en";
    std::string country = "US";

    /// Reads "ko_KR.UTF-8" and the like; "C" and the empty text are American English.
    static DeviceLocale Parse(std::string_view name);
};

/// What the game may know of the machine it runs on. All of it is handed to the engine from outside.
namespace Device {

/// The same throughout a frame.
DeviceTime Now();
const DeviceLocale& Locale();
/// The folder of the player's files.
const std::string& DataFolder();
/// The engine's own random source.
RandomSource& Random();
/// Keeps the screen from going to sleep.
void KeepAwake();
/// Ends the game after this frame.
void Quit();

} // namespace Device

namespace Time {

/// The seconds since the last frame, with and without the time scale.
float Delta();
float UnscaledDelta();
/// Scaled seconds since the engine started.
double Elapsed();
float Scale();
void SetScale(float scale);

} // namespace Time

} // namespace ruvenhall
