#pragma once

#include "engine/device.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ruvenhall {

class AudioOutput;
class Canvas;
struct InputEvent;
struct World;

struct EngineOptions {
    std::string contentFolder;
    std::string dataFolder;
    DeviceTime clock;
    DeviceLocale locale;
    std::uint64_t seed = 0;
    /// Without one the game is silent. It must outlive the engine.
    AudioOutput* audio = nullptr;
};

/// Owns the scene and steps it, for whoever hosts the game: the window, the driver or a test. There is one at
/// a time, and everything else in this folder acts on it. Stepping needs no window and lays out no text.
class Engine {
public:
    /// A longer frame counts as this long, so that a stall does not throw the battle forward.
    static constexpr float LongestFrame = 0.1f;

    explicit Engine(EngineOptions options);
    ~Engine();

    /// One frame: a released scene, input, first-frame and per-frame callbacks, tweens, routines,
    /// destruction. The device clock moves on by `seconds`.
    void Step(float seconds);
    /// Records what the cameras see.
    void Draw(Canvas& canvas);

    /// Queues input for the next frame.
    void Post(InputEvent event);
    void SetClock(DeviceTime now);
    void SetPaused(bool paused);
    bool Paused() const;
    /// Gives the components their OnBackground.
    void TickBackground();
    /// Gives the components their OnQuit, once.
    void Quit();
    bool QuitRequested() const;
    /// For a host that goes on although the game has asked to quit.
    void DeclineQuit();

private:
    std::unique_ptr<World> m_world;
};

} // namespace ruvenhall
