#pragma once

#include "engine/handle.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace ruvenhall {

class Object;
struct RunningRoutine;

/// What a routine waits for; made by the functions below.
struct Wait {
    enum class Kind { Scaled, Unscaled, EndOfFrame };

    Kind kind = Kind::Scaled;
    float seconds = 0;
};

inline Wait Seconds(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::Unscaled, seconds};
}
inline Wait NextFrame() {
    return {};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A function that goes on over several frames. It may `co_await` a Wait, or another Routine, which then runs
/// to its end. Take parameters by value: a reference would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Waiting : std::suspend_always {
        Wait wait;
        void await_suspend(Frame frame) const;
    };
    struct Calling : std::suspend_always {
        Frame callee;
        std::coroutine_handle<> await_suspend(Frame caller) const;
        void await_resume() const;
    };
    struct Returning : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };
    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Returning final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        Waiting await_transform(Wait wait) { return {{}, wait}; }
        Calling await_transform(const Routine& callee) { return {{}, callee.m_frame}; }
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    ~Routine() {
        if (m_frame)
            m_frame.destroy();
    }

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// Lets whoever started a routine stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RunningRoutine>& running) : m_running(running) {}

    void Stop();
    bool Running() const;

private:
    std::weak_ptr<RunningRoutine> m_running;
};

/// Runs `routine` up to its first wait now, and the rest on later frames for as long as `owner` exists.
RoutineHandle StartRoutine(Object& owner, Routine routine);

} // namespace ruvenhall
