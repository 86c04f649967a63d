#pragma once

#include "driver/driver.h"
#include "player/player_mgr.h"
#include "support/engine_fixture.h"
#include "ui/main/ui_mgr.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ruvenhall {

/// The whole game in the test's own process, for a test that must look inside it while it runs, or open a
/// screen that no tap reaches.
class HostedGame : public testing::Test {
protected:
    static PlayerMgr& Player() { return PlayerMgr::Instance(); }
    static UIMgr& Ui() { return UIMgr::Instance(); }

    /// Saves the state that one of `SamplePlayers` makes. No game may be running.
    void SaveSample(void (*sample)());
    /// Starts the game on the folder as it is, and taps through to the main screen; `look` sees every screen
    /// on the way.
    void Start(const std::function<void()>& look = {});
    /// Quits, and starts again `seconds` later.
    void Restart(int seconds = 0);

    /// Answers the popup on show, or else taps where the tutorial's finger points. With neither, the player
    /// is stuck, which throws.
    void TakeTheTutorialsNextStep();

    /// Plays lines of a driver script. One that fails throws.
    void Play(const std::string& script);
    static bool Shown(std::string_view path);
    /// Checks that no popup is left on the stack, or in the way of the bottom tabs.
    void ExpectMainScreenUsable();

    TemporaryFolder data;
    std::optional<Driver> driver;
    /// The device's, for the games started from now on.
    DeviceLocale locale;

private:
    EngineOptions Options() const;

    DeviceTime m_clock = std::chrono::local_days(std::chrono::year(2030) / 1 / 1) + std::chrono::hours(12);
};

} // namespace ruvenhall
