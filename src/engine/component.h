#pragma once

#include "engine/handle.h"

namespace ruvenhall {

class Object;
class Settings;

/// A behaviour on a scene object. It runs while it is enabled and its object is active in the hierarchy.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *m_owner; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// Shorthands for the owner's active flag.
    void SetActive(bool active);
    bool ActiveSelf() const;

protected:
    /// Reads the element of a scene file that asked for this component. The object's children do not exist
    /// yet.
    virtual void Configure(const Settings&) {}
    /// Once, active or not, when the whole template or scene is built; children come before their parents.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first OnUpdate.
    virtual void OnStart() {}
    /// Every frame. A component that does not override it costs nothing.
    virtual void OnUpdate();
    /// The game goes to the background (true) or comes back (false).
    virtual void OnPause(bool) {}
    /// About once a second while the game is in the background, where no frames run.
    virtual void OnBackground() {}
    virtual void OnQuit() {}
    virtual void OnDestroy() {}
    /// SetEnabled has changed the flag, whether or not the object is active.
    virtual void OnEnabledChanged() {}

    /// Switches OnUpdate off while there is nothing to do, and on again.
    void SetStepping(bool stepping);

private:
    friend class Object;
    friend class Template;
    friend struct World;

    void Create();
    void RefreshRunning();
    void RefreshSlot();

    Object* m_owner = nullptr;
    int m_slot = -1;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_stepping = true;
};

} // namespace ruvenhall
