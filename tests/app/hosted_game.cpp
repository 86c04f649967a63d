/*
 * Runs the whole game inside the test process and steers it by taps and driver scripts. A test may
 * first call SaveSample, which builds its own short-lived engine, and then Start, which puts a
 * Driver in place and taps on until the main screen appears. Play, Shown and the tutorial helper
 * act on that running game. The engines in both cases are built from Options, so they share the
 * temporary folder, the locale and the clock that Restart moves on.
 */
#include "app/hosted_game.h"

#include "driver/screen.h"
#include "driver/script.h"
#include "engine/resources.h"
#include "play/sample_players.h"
#include "ui/common/ui_active_mgr.h"

#include <fmt/core.h>

#include <sstream>

namespace ruvenhall {

EngineOptions HostedGame::Options() const {
    return {.contentFolder = Resources::InstalledFolder(),
            .dataFolder = data.Path(),
            .clock = m_clock,
            .locale = locale,
            .seed = 1};
}

// The engine is local, so it is gone before Start can build the driver's own.
void HostedGame::SaveSample(void (*sample)()) {
    const Engine engine(Options());
    SamplePlayers::Prepare();
    sample();
    Player().AllSaveBytes(true);
}

void HostedGame::Start(const std::function<void()>& look) {
    driver.emplace(Options(), GameOptions{});
    // At a quarter second a try this gives up after about 50 seconds, and the closing script then
    // decides whether the quest button came.
    for (int tries = 0; tries < 200 && !Shown("Quest Sprite"); ++tries) {
        if (look)
            look();
        // A Korean player first agrees to both terms, each with its own button.
        if (Shown("Terms") && !Shown("Top Check Sprite")) {
            Play("tap 'Top Ok Sprite'\ntap 'Bottom Ok Sprite'\nwait 0.25");
            continue;
        }
        // Before the main screen, the lowest button is always the one that leads on.
        const std::vector<Screen::Shown> buttons = Screen().Touchable();
        // Screen y grows downwards, so the largest y is the lowest button.
        if (!buttons.empty())
            driver->Tap(
                std::ranges::max(buttons, {}, [](const auto& shown) { return shown.centre.y; }).centre);
        driver->Wait(0.25);
    }
    Play("until 'Quest Sprite' 1\nwait 0.5");
}

void HostedGame::Restart(int seconds) {
    // Taken before quitting, so the seconds count from the running game's present time, not from
    // the time it started at. Start then hands the new clock over through Options.
    m_clock = Device::Now() + std::chrono::seconds(seconds);
    driver->Quit();
    Start();
}

void HostedGame::TakeTheTutorialsNextStep() {
    // Order matters: popup buttons come before the finger, so a popup is answered first when both
    // are on show. One call makes one tap.
    for (const char* button :
         {"Idle Panel/Yes Sprite", "Popup Panel/No Sprite", "PaidReward Panel/Yes Sprite",
          "Soldier Buy Popup Panel/Esc Sprite", "Finger Sprite"}) {
        if (Shown(button)) {
            Play(fmt::format("tap '{}'\nwait 3", button));
            return;
        }
    }
    throw std::runtime_error(fmt::format("Nothing leads on from the steps {:#b}", Player().m_Tutorial));
}

void HostedGame::Play(const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream answers;
    PlayScript(*driver, lines, "script", answers);
}

bool HostedGame::Shown(std::string_view path) {
    return !Screen().FindAll(path).empty();
}

void HostedGame::ExpectMainScreenUsable() {
    EXPECT_THAT(UIActiveMgr::Instance().UIActiveStack, testing::IsEmpty());
    Play("tap 'Equip Sprite'");
    EXPECT_EQ(Ui().ContentsState, ContentsState::Item);
    Play("tap 'Quest Sprite'");
    EXPECT_EQ(Ui().ContentsState, ContentsState::Quest);
}

} // namespace ruvenhall
