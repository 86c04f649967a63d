/*
 * Creates battle effects from named templates, places them and limits how long they last. Standing
 * effects hang under the object or dummy they belong to, while projectiles and arrows fly under
 * `ProjectionDummy` and end in `LandMissile`. That turns a landing into a `Hit` event for
 * `BattleMgr` or, in a test, into a mere spark. `Initialize` must have found the dummies before
 * ground effects or missiles are asked for. The methods that show an effect return true even when
 * its template is missing.
 */
#include "battle/effect_mgr.h"

#include "battle/battle_mgr.h"
#include "battle/effect_components.h"
#include "constants/random_source.h"
#include "engine/console.h"
#include "engine/device.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "foundation/db_mgr.h"
#include "foundation/log.h"
#include "runtime/resources_mgr.h"
#include "runtime/sound_mgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace ruvenhall {

namespace {

/// The key of the effect that a missile leaves on its target.
constexpr int MissileHitEffect = 1;
constexpr float HitSeconds = 2;
constexpr float GroundSeconds = 4;
constexpr float ProjectileSeconds = 0.125f;
constexpr float Gravity = 9.8f;

/// A copy of the effect on its parent's origin; null when there is no such template.
Object* Instantiate(std::string_view name, Object& parent) {
    const Template* effect = ResourcesMgr::Instance().GetObject(name, ResourcesType::Effect);
    if (!effect)
        return nullptr;
    Object& object = effect->Instantiate(&parent);
    object.position = object.rotation = {0, 0, 0};
    return &object;
}

// Without a template the missile flies as an empty object. The hit is reported from the end of the
// flight, so giving up here would lose the blow along with the picture.
Object& InstantiateMissile(std::string_view name, Object& parent) {
    Object* shown = Instantiate(name, parent);
    Object& missile = shown ? *shown : Object::Create(std::string(name), &parent);
    missile.SetScale(1);
    return missile;
}

/// An effect on the bar's anchor hangs below the bar.
Vec3 PlaceOn(const Object& anchor) {
    return {0, anchor.name == "dummy_hp" ? -2 : 0, 0};
}

void DeleteAfter(Object& effect, float seconds, ObjectTeam team = ObjectTeam::None) {
    auto& lifetime = effect.Add<EffectDelete>();
    lifetime.DeleteTime = seconds;
    lifetime.Team = team;
    // Scaled time makes the effect last longer in a slowed game and stay during a pause.
    lifetime.IsRealTime = false;
}

} // namespace

bool EffectMgr::Initialize() {
    ZeroDummy = FindObject("Zero Dummy");
    ProjectionDummy = FindObject("Projection Dummy");
    GroundDummy = FindObject("Ground Dummy");
    ArrowList.clear();
    return true;
}

bool EffectMgr::Clear() {
    // Nothing happens if the dummy has not been found yet. Inactive children are kept.
    if (ZeroDummy)
        for (Object* effect : ZeroDummy->Children())
            if (effect->ActiveSelf())
                effect->Destroy();
    return true;
}

bool EffectMgr::Play(std::string_view name, Object& targetobject, Vec3 createscale, bool isRand) {
    Vec3 place = PlaceOn(targetobject);
    if (isRand)
        place = {Device::Random().Range(-2.5f, 2.5f), Device::Random().Range(-2.5f, 2.5f), 1};
    if (Object* effect = Instantiate(name, targetobject)) {
        effect->position = place;
        // Only x is used, and it must not be zero. A `createscale` of 2 halves the copy's scale,
        // which makes up for a parent that is twice as large.
        effect->scale /= createscale.x;
        DeleteAfter(*effect, HitSeconds);
    }
    return true;
}

bool EffectMgr::Stun(std::string_view name, Object& targetobject, Vec3 /*createscale*/, float time) {
    if (Object* effect = Instantiate(name, targetobject)) {
        effect->position = PlaceOn(targetobject);
        effect->SetScale(1);
        DeleteAfter(*effect, time);
    }
    return true;
}

bool EffectMgr::AttachPlay(std::string_view name, Object& playobject, float AngleY) {
    // No `EffectDelete` is added here, so this method sets no end to the copy's life.
    if (Object* effect = Instantiate(name, playobject))
        effect->rotation = Vec3(AngleY);
    return true;
}

bool EffectMgr::GroundPlay(std::string_view name, const FSMObject& target, ObjectTeam team) {
    if (Object* effect = Instantiate(name, *GroundDummy)) {
        // The place is taken once and the parent is the ground dummy, so the effect stays where
        // the target stood instead of walking along with it.
        effect->SetWorldPosition(target.Owner().WorldPosition());
        DeleteAfter(*effect, GroundSeconds, team);
    }
    return true;
}

bool EffectMgr::ProjectionPlay(std::string_view name, FSMObject& startobject, FSMObject& targetobject,
                               Vec3 /*createscale*/, bool isTest) {
    Object* muzzle = startobject.Owner().TryFind("dummy_proj");
    if (!muzzle)
        Log::Error("dummy_proj == null !");
    Object& shot = InstantiateMissile(name, muzzle ? *muzzle : *ProjectionDummy);
    // The shot is created at the muzzle to get its starting point, and then moved under the common
    // dummy without changing place. From there on it no longer depends on the attacker's object.
    shot.SetParentInPlace(ProjectionDummy.Get());

    // Either unit may be gone before the shot lands, so handles are kept instead of references.
    // The state is copied because the attacker may have left it by then, and it decides which kind
    // of hit is resolved.
    const Handle<FSMObject> attacker = startobject;
    const Handle<FSMObject> target = targetobject;
    const ObjectState now = startobject.ObjState;
    // The aim is the hit point at the launch; the shot does not follow a target that moves on.
    Tween::Move(shot, targetobject.DummyHit->WorldPosition(), ProjectileSeconds).Then([=, this, &shot] {
        shot.Destroy();
        if (!attacker || !target)
            return;
        LandMissile(*attacker, *target, now, isTest);
        if (!isTest)
            SoundMgr::Instance().PlayOneShot(SoundType::StandAtk);
    });
    return true;
}

bool EffectMgr::ArrowPlay(std::string_view name, FSMObject& startobject, FSMObject& targetobject,
                          Vec3 /*createscale*/, bool isTest) {
    InstantiateMissile(name, *ProjectionDummy).Add<MoveMissile>(startobject, targetobject, isTest);
    return true;
}

// The event names only the attacker, so `target` matters just for the spark of a test.
void EffectMgr::LandMissile(FSMObject& attacker, const FSMObject& target, ObjectState anistate, bool isTest) {
    if (!isTest)
        BattleMgr::Instance().UpdateAction(ObjectState::Hit, attacker, MissileHitEffect, anistate);
    else if (const auto* spark = DBMgr::Get<DBEffect>(MissileHitEffect))
        Play(spark->Name, *target.DummyHit, target.CreateScale, true);
}

EffectMgr::ArrowMove::ArrowMove(Object& arrow, Vec3 from, Vec3 to, float peak)
    : m_arrow(arrow), m_from(from), m_to(to), m_peak(peak) {}

// Splits the flight into a climb to the highest point and a fall from it, each lasting the square
// root of 2 x height / gravity. From y 0 to y 0 with a peak of 4.9, both last 1 second, so the
// flight takes 2 and starts upwards at 9.8. The peak must not be negative, or a root would be
// taken of a negative number.
void EffectMgr::ArrowMove::PreCalculate() {
    const float top = std::max(m_from.y, m_to.y) + m_peak;
    const float climb = std::sqrt(2 * (top - m_from.y) / Gravity);
    m_duration = climb + std::sqrt(2 * (top - m_to.y) / Gravity);
    // The duration is zero when both ends are level and the peak is 0. The y from this division is
    // replaced in the next step, because the climb and not the average speed sets it.
    m_velocity = m_duration > 0 ? (m_to - m_from) / m_duration : Vec3(0);
    m_velocity.y = Gravity * climb;
    m_time = 0;
    Console::Log(fmt::format("dat : {}", m_duration));
}

bool EffectMgr::ArrowMove::Move(float seconds) {
    // Capping the time makes the last step end exactly on `m_to`, however long the frame was. For
    // the flight above, 9.8 x 2 - 9.8 x 4 / 2 is 0 again.
    m_time = std::min(m_time + seconds, m_duration);
    Console::Log(fmt::format("t : {} dat : {}", m_time, m_duration));
    if (m_arrow)
        m_arrow->SetWorldPosition(m_from + m_velocity * m_time - Vec3(0, Gravity * m_time * m_time / 2, 0));
    // True while the arrow is still on its way. The time also runs on when the arrow's object has
    // gone, so a caller that repeats until false comes to an end.
    return m_time < m_duration;
}

} // namespace ruvenhall
