/*
 * Hosts the game and turns a player's actions into input events followed by the frames that take
 * them in. All game time passes through Step, a sixtieth of a second at a time, and stands still
 * once the game has quit. Waits, taps and drags therefore count frames and not real time.
 */
#include "driver/driver.h"

#include "driver/screen.h"
#include "engine/renderer.h"

#include <array>
#include <cmath>
#include <thread>

namespace ruvenhall {

namespace {

using Kind = InputEvent::Kind;

constexpr int DragFrames = 12;
/// The finger rests before it lifts, so that a list stays where it was dragged to.
constexpr int RestFrames = 10;

std::int64_t FramesIn(double seconds) {
    return std::llround(seconds * Driver::FramesPerSecond);
}

} // namespace

Driver::Driver(const EngineOptions& engineOptions, const GameOptions& gameOptions)
    : m_engine(engineOptions), m_game(gameOptions), m_whims(engineOptions.seed + 1) {
    Step();
}

Driver::~Driver() = default;

void Driver::Step() {
    if (HasQuit())
        return;
    // Frames run faster than real time, so a reply from the network gets 2 ms a frame to arrive;
    // without it a short wait in game time could be over first.
    if (m_game.NetworkBusy())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    m_engine.Step(1.0f / FramesPerSecond);
    ++m_frames;
    // Taken back within the same call, a quit cannot stop the next Step.
    if (m_declinesQuit)
        m_engine.DeclineQuit();
}

void Driver::Wait(double seconds) {
    for (std::int64_t frame = FramesIn(seconds); frame > 0; --frame)
        Step();
}

void Driver::Tap(Vec2 point) {
    m_engine.Post({Kind::PointerDown, point});
    Step();
    m_engine.Post({Kind::PointerUp, point});
    Step();
}

void Driver::Drag(Vec2 from, Vec2 by) {
    m_engine.Post({Kind::PointerDown, from});
    // The finger is half way at frame 6 and arrives at 12; the last 10 moves repeat the end point.
    for (int frame = 1; frame <= DragFrames + RestFrames; ++frame) {
        Step();
        m_engine.Post(
            {Kind::PointerMove, from + by * std::min(1.0f, static_cast<float>(frame) / DragFrames)});
    }
    m_engine.Post({Kind::PointerUp, from + by});
    Step();
}

void Driver::Type(const std::string& text) {
    m_engine.Post({.kind = Kind::Text, .text = text});
    Step();
}

void Driver::Press(Key key) {
    m_engine.Post({.kind = Kind::KeyDown, .key = key});
    Step();
}

void Driver::Away(double seconds) {
    m_engine.SetPaused(true);
    // The clock moves while the game is paused, so the background tick and the resume both see the
    // later time, without running the frames in between.
    m_engine.SetClock(Device::Now() + std::chrono::microseconds(std::llround(seconds * 1e6)));
    m_engine.TickBackground();
    m_engine.SetPaused(false);
    Step();
}

void Driver::Shot(const std::string& file) {
    if (!m_renderer)
        m_renderer = Renderer::OffScreen();
    m_renderer->Draw(m_engine);
    m_renderer->SavePicture(file);
    m_renderer->Present();
}

void Driver::Monkey(double seconds) {
    m_declinesQuit = true;
    for (const std::int64_t end = m_frames + FramesIn(seconds); m_frames < end;) {
        MonkeyAction();
        // Mostly quick, to land inside animations, and now and then slow enough for them to end.
        Wait(m_whims.Range(0, m_whims.Next(0, 5) == 0 ? 3 : 0.4f));
    }
    // A quit that is on its way is asked for at the end of a frame.
    Step();
    m_declinesQuit = false;
}

void Driver::MonkeyAction() {
    // Of 200 rolls, 0 goes away for 1 s to about 28 hours, 1 to 13 press Back, 14 to 35 drag and
    // the rest tap; with a text area open, 14 to 59 type instead.
    const int roll = m_whims.Next(0, 200);
    const std::vector<Screen::Shown> touchable = Screen().Touchable();
    if (roll == 0)
        return Away(std::pow(10.0f, m_whims.Range(0, 5)));
    if (roll < 14 || touchable.empty())
        return Press(Key::Back);
    if (Input::TextArea() && roll < 60)
        return Type(std::array{"Ash", "7", "\xEC\x9A\xA9\xEC\x82\xAC", "[FF0000]", " "}[m_whims.Next(0, 5)]);

    const Vec2 point = touchable[m_whims.Next(0, static_cast<int>(touchable.size()))].centre;
    if (roll < 36)
        return Drag(point, {m_whims.Range(-300, 300), m_whims.Range(-500, 500)});
    Tap(point);
}

void Driver::Quit() {
    m_engine.Quit();
}

} // namespace ruvenhall
