#pragma once

#include "battle/arc.h"
#include "engine/object.h"
#include "foundation/enums.h"

#include <string>

namespace ruvenhall {

class FSMObject;
class Particles;

/// Flies its object as an arrow from the attacker to the point where the target is hit, at 1.5 world units a
/// second. When either of them is gone, the arrow is too.
class MoveMissile : public Component {
public:
    MoveMissile(FSMObject& attacker, FSMObject& target, bool isTest);

    Handle<FSMObject> Attacker;
    Handle<FSMObject> Target;
    bool IsTest;
    float Height = 10;
    /// In lengths of the arc a second.
    float Speed = 0.1f;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void EndMove();

    Arc m_arc;
    float MemTimeComplete = 0;
};

/// Destroys its object once that has been active for longer than `DeleteTime` seconds.
class EffectDelete : public Component {
public:
    float DeleteTime = 0;
    ObjectTeam Team = ObjectTeam::None;
    /// Counts unscaled time.
    bool IsRealTime = true;

private:
    void Configure(const Settings& settings) override;
    void OnUpdate() override;

    float m_StartTime = 0;
};

/// Moves one object to another in a second, and then destroys its own. A scene names the two with `from` and
/// `to`.
class EffectShoot : public Component {
public:
    Handle<Object> StartObject;
    Handle<Object> EndObject;

private:
    void Configure(const Settings& settings) override;
    void OnStart() override;

    std::string m_startName;
    std::string m_endName;
};

/// Keeps the particles of its object and those under it moving, at half speed, while time is paused or
/// slowed.
class ParticleTime : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Particles> m_ParticleSystem;
};

} // namespace ruvenhall
