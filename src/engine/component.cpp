/*
 * Decides when a component runs and keeps its place in the world's list of steppers. Changes to
 * the flags go through RefreshRunning, which calls OnEnable or OnDisable only on a real change,
 * after RefreshSlot has updated the list.
 */
#include "engine/component.h"

#include "engine/world.h"

#include <stdexcept>

namespace ruvenhall {

void ThrowDeadHandle() {
    throw std::logic_error("a handle was followed to something that does not exist");
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) == enabled)
        return;
    OnEnabledChanged();
    RefreshRunning();
}

void Component::SetActive(bool active) {
    m_owner->SetActive(active);
}

bool Component::ActiveSelf() const {
    return m_owner->ActiveSelf();
}

void Component::OnUpdate() {
    SetStepping(false);
}

void Component::SetStepping(bool stepping) {
    m_stepping = stepping;
    RefreshSlot();
}

void Component::Create() {
    if (std::exchange(m_created, true))
        return;
    OnCreate();
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = m_created && m_enabled && m_owner->ActiveInHierarchy();
    if (std::exchange(m_running, running) == running)
        return;
    RefreshSlot();
    if (running)
        OnEnable();
    else
        OnDisable();
}

void Component::RefreshSlot() {
    // A component that has not started needs a slot even with stepping off, or its start would
    // never come.
    const bool wanted = m_running && (m_stepping || !m_started);
    if (wanted == (m_slot >= 0))
        return;
    World& world = World::Current();
    if (wanted) {
        m_slot = static_cast<int>(world.steppers.size());
        world.steppers.push_back(this);
        world.steppersHaveNew |= !m_started;
    } else {
        // The entry is emptied, not erased, because the other components hold their own positions
        // in this list.
        world.steppers[std::exchange(m_slot, -1)] = nullptr;
        world.steppersHaveGaps = true;
    }
}

} // namespace ruvenhall
