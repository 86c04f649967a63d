#pragma once

#include "app/game.h"
#include "constants/random_source.h"
#include "engine/engine.h"
#include "engine/input.h"

#include <memory>
#include <string>

namespace ruvenhall {

class Renderer;

/// Hosts the real game without a window, at a fixed 60 frames a second and as fast as it can. It acts on the
/// game only as a player and a device could. Once the game has quit, no more time passes.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;

    Driver(const EngineOptions& engineOptions, const GameOptions& gameOptions);
    ~Driver();

    void Step();
    void Wait(double seconds);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 by);
    void Type(const std::string& text);
    void Press(Key key);
    /// Pauses, moves the device clock on, and resumes.
    void Away(double seconds);
    void Shot(const std::string& file);
    /// Plays at random, and declines to quit.
    void Monkey(double seconds);
    /// As closing the window does.
    void Quit();

    bool HasQuit() const { return m_engine.QuitRequested(); }
    Engine& HostedEngine() { return m_engine; }

private:
    void MonkeyAction();

    std::unique_ptr<Renderer> m_renderer;
    Engine m_engine;
    Game m_game;
    RandomSource m_whims;
    std::int64_t m_frames = 0;
    bool m_declinesQuit = false;
};

} // namespace ruvenhall
