/*
 * Gives effect objects their behaviour over time: flying along an arc, expiring, moving between
 * two named objects, and animating while the game is slowed. Each component acts on its own from
 * the engine's callbacks. An arrow that arrives also reports to `EffectMgr::LandMissile`, which
 * makes it count as a hit.
 */
#include "battle/effect_components.h"

#include "battle/effect_mgr.h"
#include "battle/fsm_object.h"
#include "engine/device.h"
#include "engine/particles.h"
#include "engine/settings.h"
#include "engine/tween.h"

namespace ruvenhall {

MoveMissile::MoveMissile(FSMObject& attacker, FSMObject& target, bool isTest)
    : Attacker(attacker), Target(target), IsTest(isTest) {}

void MoveMissile::OnCreate() {
    m_arc = Arc(Attacker->Owner().WorldPosition(), Target->DummyHit->WorldPosition(), Height);
    m_arc.Place(Owner(), 0);
}

void MoveMissile::OnUpdate() {
    if (!Attacker || !Target) {
        Owner().Destroy();
        return;
    }
    // Progress runs from 0 to 1, and a greater `MemLen` slows it: 0.5 at a speed of 0.1 adds 0.2 a
    // second, so five seconds in all. A length of zero counts as arrived and avoids the division.
    MemTimeComplete = m_arc.MemLen > 0 ? MemTimeComplete + Time::Delta() * Speed / m_arc.MemLen : 1;
    m_arc.Place(Owner(), MemTimeComplete);
    if (MemTimeComplete >= 1)
        EndMove();
}

void MoveMissile::EndMove() {
    Owner().Destroy();
    // Passes the attacker's state at the landing, whereas `EffectMgr::ProjectionPlay` passes the
    // one at the launch.
    EffectMgr::Instance().LandMissile(*Attacker, *Target, Attacker->ObjState, IsTest);
}

void EffectDelete::Configure(const Settings& settings) {
    DeleteTime = settings.Number("seconds");
    IsRealTime = settings.Flag("realTime", true);
}

void EffectDelete::OnUpdate() {
    m_StartTime += IsRealTime ? Time::UnscaledDelta() : Time::Delta();
    if (DeleteTime < m_StartTime)
        Owner().Destroy();
}

void EffectShoot::Configure(const Settings& settings) {
    m_startName = settings.Text("from");
    m_endName = settings.Text("to");
}

void EffectShoot::OnStart() {
    if (!m_startName.empty())
        StartObject = FindObject(m_startName);
    if (!m_endName.empty())
        EndObject = FindObject(m_endName);
    // The tween runs on `StartObject`, which may outlive this component's object, so the end goes
    // through a handle that can be tested.
    if (StartObject && EndObject)
        Tween::Move(*StartObject, EndObject->WorldPosition(), 1).Then([own = Handle(Owner())] {
            if (own)
                own->Destroy();
        });
}

void ParticleTime::OnStart() {
    m_ParticleSystem = Owner().Get<Particles>();
}

void ParticleTime::OnUpdate() {
    if (Time::Scale() == 1 || !m_ParticleSystem)
        return;
    m_ParticleSystem->Owner().Visit([](Object& object) {
        // Unscaled time goes on during a pause, so a frame of 0.02 seconds still advances the
        // particles by 0.01.
        if (auto* particles = object.TryGet<Particles>())
            particles->Simulate(0.5f * Time::UnscaledDelta());
    });
}

} // namespace ruvenhall
