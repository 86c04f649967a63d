/*
 * Changes values over time. Start puts a Tween into the World's list, and the chained setters then
 * adjust it before it runs. Step turns the time into a share from 0 to 1, eases it and hands it to
 * the apply function; the last step also calls the completion.
 */
#include "engine/tween.h"

#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace ruvenhall {

namespace {

template <class T>
T Mix(T from, T to, float share) {
    // The sum can round the target away: from 1e8 to 0.1 it would give 0 instead of 0.1, so the
    // end value is taken as it is.
    return share == 1 ? to : from + (to - from) * share;
}

/// Takes a value from what `get` gives at the first step to `to`.
template <class T, class Get, class Set>
std::function<void(float)> Towards(T to, Get get, Set set) {
    // Reading the start value is left to the first step, so a delayed tween sets out from where
    // the object is by then.
    return [=, from = std::optional<T>()](float share) mutable {
        if (!from)
            from = get();
        set(Mix(*from, to, share));
    };
}

template <class T>
std::function<void(float)> Towards(T to, T& field) {
    return Towards(
        to, [&field] { return field; }, [&field](T value) { field = value; });
}

} // namespace

Tween& Tween::Start(Object& owner, float seconds, std::function<void(float)> apply) {
    Tween& tween = *World::Current().tweens.emplace_back(std::make_unique<Tween>());
    tween.m_owner = owner;
    tween.m_length = seconds;
    tween.m_apply = std::move(apply);
    return tween;
}

Tween& Tween::Move(Object& object, Vec3 world, float seconds) {
    const auto get = [&object] { return object.WorldPosition(); };
    const auto set = [&object](Vec3 value) { object.SetWorldPosition(value); };
    return Start(object, seconds, Towards(world, get, set));
}

Tween& Tween::MoveLocal(Object& object, Vec3 local, float seconds) {
    return Start(object, seconds, Towards(local, object.position));
}

Tween& Tween::MoveLocalY(Object& object, float y, float seconds) {
    return Start(object, seconds, Towards(y, object.position.y));
}

Tween& Tween::Scale(Object& object, Vec3 scale, float seconds) {
    return Start(object, seconds, Towards(scale, object.scale));
}

Tween& Tween::Value(Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Start(owner, seconds,
                 [from, to, apply = std::move(apply)](float share) { apply(Mix(from, to, share)); });
}

Tween& Tween::DelayedCall(Object& owner, float seconds, std::function<void()> call) {
    return Start(owner, seconds, nullptr).Then(std::move(call));
}

void Tween::Cancel(const Object& owner) {
    // Only marks them, which leaves the list intact when a tween's own function calls this.
    for (const auto& tween : World::Current().tweens)
        if (tween->m_owner.Get() == &owner)
            tween->m_ended = true;
}

bool Tween::IsRunning(const Object& owner) {
    return std::ranges::any_of(World::Current().tweens, [&](const auto& tween) {
        return !tween->m_ended && tween->m_owner.Get() == &owner;
    });
}

Tween& Tween::With(Ease ease) {
    m_ease = ease;
    return *this;
}

Tween& Tween::After(float delay) {
    // Step applies nothing below zero: after a delay of 0.5, steps of 0.2 reach -0.3, -0.1 and
    // 0.1, so the third is the first to apply.
    m_time = -delay;
    return *this;
}

Tween& Tween::PingPong() {
    m_pingPong = true;
    return *this;
}

Tween& Tween::Then(std::function<void()> completion) {
    m_completion = std::move(completion);
    return *this;
}

void Tween::Step(float seconds) {
    m_time += seconds;
    if (m_time < 0)
        return;
    if (m_pingPong && m_length > 0) {
        if (m_time >= 2 * m_length)
            m_time = std::fmod(m_time, 2 * m_length);
        // The share rises and then falls: with a length of 2, the times 1 and 3 both give 0.5
        // before easing.
        m_apply(Eased(m_ease, 1 - std::abs(1 - m_time / m_length)));
        return;
    }

    const bool last = m_time >= m_length;
    if (m_apply)
        m_apply(last ? 1 : Eased(m_ease, m_time / m_length));
    // Asked again because the function just called may have cancelled the tween, and then the
    // completion must not run.
    if (last && Running()) {
        m_ended = true;
        if (m_completion)
            m_completion();
    }
}

} // namespace ruvenhall
