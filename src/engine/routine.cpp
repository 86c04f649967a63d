/*
 * Drives routines as a chain of coroutine frames, one awaiting the next. A wait parks the
 * innermost frame in the shared RunningRoutine, and Resume goes on from there; a frame that ends
 * hands control back to its caller. An error is kept in the frame's promise and rethrown one level
 * up.
 */
#include "engine/routine.h"

#include "engine/world.h"

namespace ruvenhall {

void Routine::Waiting::await_suspend(Frame frame) const {
    RunningRoutine& running = *frame.promise().running;
    running.waiting = frame;
    running.wait = wait;
    running.waitingSince = World::Current().frame;
}

std::coroutine_handle<> Routine::Calling::await_suspend(Frame caller) const {
    // Set before the callee starts, so that its own waits are recorded on the same RunningRoutine.
    callee.promise().running = caller.promise().running;
    callee.promise().caller = caller;
    return callee;
}

void Routine::Calling::await_resume() const {
    if (callee.promise().error)
        std::rethrow_exception(callee.promise().error);
}

std::coroutine_handle<> Routine::Returning::await_suspend(Frame frame) const noexcept {
    if (frame.promise().caller)
        return frame.promise().caller;
    return std::noop_coroutine();
}

RunningRoutine::RunningRoutine(Object& ownedBy, Routine body)
    : owner(ownedBy), routine(std::move(body)), waiting(routine.m_frame) {
    routine.m_frame.promise().running = this;
}

void RunningRoutine::Resume() {
    waiting.resume();
    if (!routine.m_frame.done())
        return;
    // Marked before the rethrow, so a routine that failed counts as ended too.
    ended = true;
    if (routine.m_frame.promise().error)
        std::rethrow_exception(routine.m_frame.promise().error);
}

void RoutineHandle::Stop() {
    if (const auto running = m_running.lock())
        running->ended = true;
}

bool RoutineHandle::Running() const {
    const auto running = m_running.lock();
    return running && running->Running();
}

RoutineHandle StartRoutine(Object& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    World::Current().routines.push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

} // namespace ruvenhall
