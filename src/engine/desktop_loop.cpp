/*
 * Runs the game in an SDL window until it is closed or the engine asks to quit. Each turn looks
 * for a past suspension, passes the waiting SDL events to the engine, and then either plays a
 * frame or, while paused, waits in short sleeps. `m_lastFrame` serves both ways: it gives a frame
 * its time step and spaces the background ticks, so Resume must reset it.
 */
#include "engine/desktop.h"
#include "engine/renderer.h"
#include "engine/world.h"

#include <SDL.h>

#include <ctime>
#include <thread>

namespace ruvenhall {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Kind = InputEvent::Kind;

/// Keeps the loop from spinning where the display does not pace it.
constexpr auto ShortestFrame = 16ms;
// Short enough that a restored window is noticed quickly, though the engine is ticked only about
// once a second.
constexpr auto BackgroundPoll = 100ms;

/// How long the machine has slept since it was started.
std::chrono::seconds TimeSuspended() {
    // The boot clock counts sleep and the monotonic clock does not. Only whole seconds are
    // subtracted, so the result can waver by one without any sleep.
    timespec withSleep{}, withoutSleep{};
    clock_gettime(CLOCK_BOOTTIME, &withSleep);
    clock_gettime(CLOCK_MONOTONIC, &withoutSleep);
    return std::chrono::seconds(withSleep.tv_sec - withoutSleep.tv_sec);
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    // Backspace is tested before the repeat flag so that holding it goes on deleting; the other
    // keys count once per press.
    if (code == SDLK_BACKSPACE)
        return Key::Backspace;
    if (event.repeat)
        return std::nullopt;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
        return Key::Back;
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
        return Key::Enter;
    return code >= SDLK_0 && code <= SDLK_9 ? std::optional(DigitKey(code - SDLK_0)) : std::nullopt;
}

class Loop {
public:
    Loop(Engine& engine, Renderer& renderer) : m_engine(engine), m_renderer(renderer) {}

    void Run() {
        // ApplyRequests acts only on changes from "no text area", so text input has to start
        // switched off to match.
        SDL_StopTextInput();
        while (!m_closed && !m_engine.QuitRequested()) {
            NoticeSuspension();
            for (SDL_Event event; SDL_PollEvent(&event);)
                Take(event);
            if (m_engine.Paused())
                WaitInBackground();
            else
                PlayFrame();
        }
        m_engine.Quit();
    }

private:
    void NoticeSuspension() {
        const auto suspended = TimeSuspended();
        // The new value is stored even while paused, so a sleep in the background is not noticed
        // again later. A change of one second may be mere rounding and is ignored.
        if (suspended - std::exchange(m_suspended, suspended) <= 1s || m_engine.Paused())
            return;
        // The engine's clock still shows the last frame before the sleep, which is when the player left.
        m_engine.SetPaused(true);
        Resume();
    }

    void Resume() {
        // The clock is set first so that whatever reacts to the return sees the present time.
        // Restarting `m_lastFrame` keeps the time away out of the next step.
        m_engine.SetClock(Desktop::Clock());
        m_engine.SetPaused(false);
        m_lastFrame = Clock::now();
    }

    void WaitInBackground() {
        std::this_thread::sleep_for(BackgroundPoll);
        if (Clock::now() - m_lastFrame < 1s)
            return;
        m_lastFrame = Clock::now();
        m_engine.SetClock(Desktop::Clock());
        m_engine.TickBackground();
    }

    void PlayFrame() {
        const auto start = Clock::now();
        // The step runs from start to start, so it includes the drawing and the sleep of the frame
        // before.
        m_engine.Step(std::chrono::duration<float>(start - std::exchange(m_lastFrame, start)).count());
        m_engine.SetClock(Desktop::Clock());
        ApplyRequests();
        m_renderer.Draw(m_engine);
        m_renderer.Present();
        // A frame that took 5 ms sleeps for 11; one that took longer than 16 does not wait.
        std::this_thread::sleep_until(start + ShortestFrame);
    }

    void ApplyRequests() {
        if (World::Current().keepAwake && SDL_IsScreenSaverEnabled())
            SDL_DisableScreenSaver();
        const std::optional<Rect> area = Input::TextArea();
        // Starts or stops text input only when the area appears, moves or goes away, not every
        // frame.
        if (area == std::exchange(m_textArea, area))
            return;
        if (!area)
            return SDL_StopTextInput();
        const Rect box = m_renderer.ScreenToWindow().Bounds(*area);
        const glm::ivec2 corner(box.min), size(box.Size());
        const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    }

    void PostPointer(Kind kind, int x, int y, float wheel = 0) {
        // Events come in window coordinates and the engine wants screen ones, the reverse of the
        // text area's conversion.
        m_engine.Post({kind, m_renderer.ScreenToWindow().Inverse() * Vec2(x, y), wheel});
    }

    void Take(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            m_closed = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                m_engine.SetPaused(true);
            else if (m_engine.Paused() && !(SDL_GetWindowFlags(m_renderer.Window()) & SDL_WINDOW_MINIMIZED))
                Resume();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                PostPointer(event.type == SDL_MOUSEBUTTONUP ? Kind::PointerUp : Kind::PointerDown,
                            event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            // A finger cannot hover, so movement counts only while the left button is held.
            if (event.motion.state & SDL_BUTTON_LMASK)
                PostPointer(Kind::PointerMove, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            PostPointer(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY, event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = KeyOf(event.key))
                m_engine.Post({.kind = Kind::KeyDown, .key = *key});
            break;
        case SDL_TEXTINPUT:
            m_engine.Post({.kind = Kind::Text, .text = event.text.text});
            break;
        case SDL_TEXTEDITING:
            m_engine.Post({.kind = Kind::Composition, .text = event.edit.text});
            break;
        default:
            break;
        }
    }

    Engine& m_engine;
    Renderer& m_renderer;
    Clock::time_point m_lastFrame = Clock::now();
    std::chrono::seconds m_suspended = TimeSuspended();
    std::optional<Rect> m_textArea;
    bool m_closed = false;
};

} // namespace

void Desktop::Run(Engine& engine, Renderer& renderer) {
    Loop(engine, renderer).Run();
}

} // namespace ruvenhall
