/*
 * Takes each unit through the battle one frame at a time and turns animation events into sounds,
 * effects, hits and deaths. `OnUpdate` hands each unit to `UpdateObject`, which lets it enter,
 * move, revive or count down. `Move` finds a target and `Attack` starts an attack state; the
 * clip's end event then reaches `AttackEnd` through `OnAction`, and the resulting `Idle` lets
 * `Move` attack again. The steps share the unit's `Wait`, `StartTime`, `ObjState` and
 * `TargetObjectList`, so a change to one of these in one step steers the others.
 */
#include "battle/battle_mgr.h"

#include "battle/effect_mgr.h"
#include "battle/ports/battle_screen_port.h"
#include "battle/stage_mgr.h"
#include "constants/constant.h"
#include "engine/console.h"
#include "engine/device.h"
#include "engine/tween.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"

#include <fmt/core.h>

#include <cmath>

namespace ruvenhall {

namespace {

/// The layout units that a move speed of 1 covers in a second.
constexpr float WalkPace = 80;

/// From the unit to the point where `other` is hit; positive when that lies to the left.
float GapTo(const FSMObject& unit, const FSMObject& other) {
    // With the unit at x 300, the other at 100 and its hit point 20 further, the gap is 300 - 120
    // = 180, so the target lies to the left. `other` must have its `DummyHit`.
    return unit.Owner().position.x - (other.Owner().position.x + other.DummyHit->position.x);
}

/// Fades the unit in and sends it towards the opposing base.
void Enter(FSMObject& unit) {
    unit.SetActive(true);
    // A start time of zero together with a cleared `Wait` makes `UpdateObject` move the unit from
    // the next frame on instead of letting it enter again.
    unit.Soldier->StartTime = 0;
    unit.Fade = ObjectFade::FadeInStart;
    unit.Wait = false;
    const std::string_view base = unit.IsPlayer() ? FSMObject::EnemyBaseName : FSMObject::PlayerBaseName;
    // The first opponent whose name begins with the base's name becomes the walk target. If there
    // is none, the unit keeps its earlier target and state.
    for (const Handle<FSMObject>& opponent : unit.Opponents())
        if (opponent && opponent->Owner().name.starts_with(base)) {
            unit.WalkTarget = opponent;
            unit.SetState(ObjectState::Walk);
            return;
        }
}

void Revive(FSMObject& unit) {
    // Clears `Wait`, without which `UpdateObject` would still count the unit as fallen. The start
    // position is set afterwards, so the unit walks the field again from the player's end.
    Enter(unit);
    unit.HP = unit.MaxHP;
    unit.ClearHpBar();
    unit.Owner().position.x = StageMgr::PlayerStartX;
    unit.TargetObjectList.clear();
    unit.ShowFigure(true);
}

void Vanish(FSMObject& unit) {
    unit.ShowFigure(false);
    unit.Fade = ObjectFade::FadeOutStart;
    if (!unit.IsPlayer())
        return;
    unit.Soldier->RevivalTime = static_cast<float>(unit.Soldier->DB->RevivalTime);
    // A dead unit of the player with `Wait` set is what `UpdateObject` takes for fallen. As this
    // runs after the death tween, the revival countdown does not begin while the unit is still
    // dying.
    unit.Wait = true;
    // An enemy with a filled target list does not look for another opponent in `Move`, so the
    // fallen unit has to be taken out of every such list here.
    for (const Handle<FSMObject>& enemy : unit.Opponents())
        if (enemy)
            std::erase(enemy->TargetObjectList, Handle(unit));
}

/// Turns to the nearest living opponent other than the one that the unit walks towards.
void ChangeWalkTarget(FSMObject& unit, const UnitList& opponents) {
    const FSMObject* current = unit.WalkTarget.Get();
    const Handle<FSMObject>* nearest = nullptr;
    float least = 0;
    for (const Handle<FSMObject>& handle : opponents) {
        const FSMObject* opponent = handle.Get();
        if (!opponent || opponent == current || opponent->IsDead())
            continue;
        const float distance = std::abs(unit.Owner().position.x - opponent->Owner().position.x);
        // The comparison is strict, so of two opponents at the same distance the earlier one in
        // the list wins.
        if (!nearest || distance < least) {
            nearest = &handle;
            least = distance;
        }
    }
    // When no other opponent lives, the present walk target stays.
    if (nearest)
        unit.WalkTarget = *nearest;
}

// Only the size of the gap counts, not its side: with a reach of 100, a living opponent at a gap
// of -60 is taken just as one at 60 is.
FSMObject* FirstInReach(const FSMObject& unit, const UnitList& opponents, float reach) {
    for (const Handle<FSMObject>& handle : opponents) {
        FSMObject* opponent = handle.Get();
        if (!opponent || (!opponent->IsDead() && std::abs(GapTo(unit, *opponent)) < reach))
            return opponent;
    }
    return nullptr;
}

const DBEffect* EffectOrComplain(std::string_view operation, const FSMObject& unit, int index) {
    const auto* effect = DBMgr::Get<DBEffect>(index);
    if (!effect)
        Console::Error(fmt::format("{} Error Play Effect object : {}  Not Index : {}", operation,
                                   unit.Owner().name, index));
    return effect;
}

// `launch` is a pointer to a member of `EffectMgr`, so arrows and projectiles share the same
// checks. The result is false for an unknown effect or a target without a hit point; a known
// effect without a target gives true, and nothing is launched.
bool Shoot(std::string_view operation, decltype(&EffectMgr::ArrowPlay) launch, FSMObject& unit, int index) {
    const DBEffect* effect = EffectOrComplain(operation, unit, index);
    FSMObject* target = unit.Target();
    if (!effect || !target)
        return effect != nullptr;
    if (!target->DummyHit) {
        Console::Error("HitPlay Error dummy_hit Transform null object name : " + target->Owner().name);
        return false;
    }
    // The closing false says that this is no test, so the landing comes back through
    // `UpdateAction` as a `Hit` event.
    return (EffectMgr::Instance().*launch)(effect->Name, unit, *target, unit.CreateScale, false);
}

} // namespace

void BattleMgr::Initialize() {
    UpdateAction.Add(OnAction);
}

void BattleMgr::OnUpdate() {
    // `BattleLink::StopBattle` sets this state to `None`, which halts walking as well as the start
    // and revival countdowns.
    if (StageMgr::Instance().State == StageState::None || BattleScreenPort::Get().IsCovered())
        return;
    const PlayerMgr& player = PlayerMgr::Instance();
    for (const UnitList* team : {&player.PlayerTeamObject, &player.EnemyTeamObject})
        for (const Handle<FSMObject>& unit : *team)
            if (unit)
                UpdateObject(*unit);
}

void BattleMgr::UpdateObject(FSMObject& fsmobj) {
    SoldierCellData& soldier = *fsmobj.Soldier;
    // A living unit whose start delay is over enters if it still waits, and otherwise moves if it
    // is mobile. A base does neither, and a dead unit falls through to the revival below.
    if (soldier.StartTime <= 0 && !fsmobj.IsDead()) {
        if (fsmobj.Wait)
            Enter(fsmobj);
        else if (fsmobj.IsMobile())
            Move(fsmobj, fsmobj.Opponents());
        return;
    }

    const bool fallen = fsmobj.IsPlayer() && fsmobj.IsDead() && fsmobj.Wait;
    if (fallen && soldier.RevivalTime <= 0) {
        Revive(fsmobj);
        return;
    }
    // Both countdowns use scaled time, so they slow down and stop with the game. A revival time of
    // 10 lasts ten such seconds, and the first frame that finds it at zero or less revives the
    // unit.
    if (soldier.StartTime > 0)
        soldier.StartTime -= Time::Delta();
    // In a dungeon the fallen stay down.
    if (fallen && StageMgr::Instance().State == StageState::Start)
        soldier.RevivalTime -= Time::Delta();
}

void BattleMgr::Move(FSMObject& fsmobj, const UnitList& targetobjects) {
    if (fsmobj.IsDead())
        return;
    const PlayerMgr& player = PlayerMgr::Instance();
    const bool debuffed = fsmobj.ObjState == ObjectState::Captivate || fsmobj.ObjState == ObjectState::Stun;
    // `DeBuffTime` is a moment on the `GameTime` clock, not a duration, so the debuff ends once
    // the clock has passed it.
    if (debuffed && fsmobj.DeBuffTime < player.GameTime)
        fsmobj.SetState(ObjectState::Idle);

    // A unit that has a target stays where it is. It strikes only from `Idle`, so an attack that
    // is still playing, or a debuff, is not cut short by a new attack.
    if (!fsmobj.TargetObjectList.empty()) {
        if (fsmobj.ObjState == ObjectState::Idle)
            Attack(fsmobj);
        return;
    }

    if (fsmobj.ObjState != ObjectState::Walk)
        fsmobj.SetState(ObjectState::Walk);
    ChangeWalkTarget(fsmobj, targetobjects);
    const auto reach = static_cast<float>(fsmobj.Soldier->DB->AttackRange);
    if (FSMObject* target = FirstInReach(fsmobj, targetobjects, reach)) {
        fsmobj.TargetObjectList.emplace_back(target);
        Attack(fsmobj);
    } else if (const float gap = fsmobj.WalkTarget ? GapTo(fsmobj, *fsmobj.WalkTarget) : 0;
               std::abs(gap) > reach) {
        // A move speed of 1.5 with the speed skill gives 3, or 3 x 80 = 240 units a second, which
        // is 4.8 in a frame of 0.02 seconds.
        const float speed = fsmobj.NowStatus.MoveSpeed * (player.SpeedUp_Skill_Use ? 2.0f : 1.0f);
        // The step takes the sign of the gap and is subtracted, so a positive gap, a target on the
        // left, lowers x. Without a walk target the gap is 0 and the unit does not step.
        fsmobj.Owner().position.x -= std::copysign(speed * WalkPace * Time::Delta(), gap);
    }
}

void BattleMgr::Attack(FSMObject& fsmobj) {
    // Each level of `Enchant` adds 0.05 points: with a `SkillInvoke` of 10 and an `Enchant` of 20
    // the chance is 11 percent plus the default.
    const float percent = fsmobj.NowStatus.SkillInvoke + static_cast<float>(fsmobj.Soldier->Enchant) * 0.05f +
                          Constant::DefaultSkillPercent;
    // The roll works in hundredths of a percent, so that fractions count: 12.5 percent becomes
    // 1250 out of 10,000.
    const bool skill = static_cast<float>(Constant::staticRandom.Next(0, 10'000)) < percent * 100;
    fsmobj.SetState(skill ? ObjectState::Skill : ObjectState::Attack);
}

void BattleMgr::StandAttack(FSMObject& fsmobj, FSMObject& targetobject) {
    if (!fsmobj.TargetObjectList.empty())
        return;
    fsmobj.TargetObjectList.emplace_back(targetobject);
    fsmobj.SetState(ObjectState::Attack);
}

void BattleMgr::AttackEnd(FSMObject& fsmObject, ObjectState /*state*/) {
    const FSMObject* target = fsmObject.Target();
    if (!target)
        return;
    // An emptied list makes `Move` search for a new opponent. A living target is kept, and the
    // unit strikes it again.
    if (target->IsDead())
        fsmObject.TargetObjectList.clear();
    // `Move` starts the next attack only from `Idle`; without this step the unit would stand in
    // its finished attack.
    fsmObject.SetState(ObjectState::Idle);
}

void BattleMgr::OnAction(ObjectState state, FSMObject& obj, int index, ObjectState anistate) {
    switch (state) {
    case ObjectState::Attack:
    case ObjectState::Skill:
        AttachPlay(obj.DummyE1.Get(), index, obj.Owner().rotation.y);
        SoundMgr::Instance().PlayOneShot(SoundType::StandAtk);
        break;
    case ObjectState::Die:
        // The tween belongs to the unit's object, so it cannot outlive the unit.
        Tween::Value(obj.Owner(), 1, 0, 0, [&obj](float alpha) { obj.SetTint(alpha); }).Then([&obj] {
            Vanish(obj);
        });
        break;
    case ObjectState::AttackEnd:
    case ObjectState::SkillEnd:
        AttackEnd(obj, state);
        break;
    case ObjectState::Hit:
    case ObjectState::HitShadow:
    case ObjectState::Etc:
        // `anistate` is the unit's state that came with the event. It tells `HitPlay` whether a
        // normal attack or the skill is landing, even if the unit's own state has changed since.
        HitPlay(state, obj, index, anistate);
        break;
    case ObjectState::Projection:
        ProjectionPlay(obj, index);
        break;
    case ObjectState::Ground:
        GroundPlay(obj, index);
        break;
    case ObjectState::Arrow:
        ArrowPlay(obj, index);
        break;
    default:
        break;
    }
}

// Accepts a null anchor. Unlike the three methods below, it does not log an unknown effect.
bool BattleMgr::AttachPlay(Object* targetTrans, int index, float AngleY) {
    const auto* effect = DBMgr::Get<DBEffect>(index);
    return targetTrans && effect && EffectMgr::Instance().AttachPlay(effect->Name, *targetTrans, AngleY);
}

bool BattleMgr::GroundPlay(FSMObject& fsmobject, int index) {
    const DBEffect* effect = EffectOrComplain("GroundPlay", fsmobject, index);
    // The effect appears at the target but carries the team of the unit that cast it.
    if (const FSMObject* target = fsmobject.Target(); effect && target)
        EffectMgr::Instance().GroundPlay(effect->Name, *target, fsmobject.Soldier->Team);
    return effect != nullptr;
}

bool BattleMgr::ProjectionPlay(FSMObject& fsmobject, int index) {
    return Shoot("ProjectionPlay", &EffectMgr::ProjectionPlay, fsmobject, index);
}

bool BattleMgr::ArrowPlay(FSMObject& fsmobject, int index) {
    return Shoot("ArrowPlay", &EffectMgr::ArrowPlay, fsmobject, index);
}

} // namespace ruvenhall
