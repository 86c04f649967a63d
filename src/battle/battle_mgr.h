#pragma once

#include "battle/fsm_object.h"
#include "foundation/component_singleton.h"
#include "foundation/multicast.h"

#include <string>

namespace ruvenhall {

/// Runs the battle: brings the units on, walks them, picks their targets and revives the player's fallen. The
/// blows are timed by the models' clips, whose events arrive through `UpdateAction`.
class BattleMgr : public ComponentSingleTon<BattleMgr> {
public:
    /// Starts listening to `UpdateAction`; call it once.
    void Initialize();

    /// One frame of one unit.
    static void UpdateObject(FSMObject& fsmobj);
    /// Ends a debuff that has run out, and then walks on or attacks. Of the opponents within reach the first
    /// in the list is taken, not the nearest.
    static void Move(FSMObject& fsmobj, const UnitList& targetobjects);
    /// Rolls between a normal attack and the skill, and starts it.
    static void Attack(FSMObject& fsmobj);
    /// Starts a normal attack on `targetobject`, unless the unit has a target.
    static void StandAttack(FSMObject& fsmobj, FSMObject& targetobject);
    /// Lets go of a dead target and rests for a frame.
    static void AttackEnd(FSMObject& fsmObject, ObjectState state);
    static void OnAction(ObjectState state, FSMObject& obj, int index, ObjectState anistate);

    /// These show the effect with the key `index`, and return false when they cannot.
    static bool AttachPlay(Object* targetTrans, int index, float AngleY);
    static bool GroundPlay(FSMObject& fsmobject, int index);
    static bool ProjectionPlay(FSMObject& fsmobject, int index);
    static bool ArrowPlay(FSMObject& fsmobject, int index);

    // Hit resolution: hits.cpp

    /// Lands a normal hit or one hit of the skill, as `anistate` says. Returns false when the attacker is
    /// dead or has no target, and when a design record is missing.
    static bool HitPlay(ObjectState state, FSMObject& fsmobject, int index, ObjectState anistate);
    /// One hit's damage or heal, within a quarter of `attack` x `atkPercent` / `hitCnt` before the two
    /// bonuses, which act in whole hundreds. `damagetext` changes only for a critical hit.
    static void DamageCalc(const BigInteger& attack, int atkPercent, int hitCnt, bool critical,
                           const BigInteger& criticalDamagePercent, const BigInteger& skillDamagePercent,
                           BigInteger& damage, std::string& damagetext);

    /// The event's kind, its unit, a key of the effect table, and the unit's state at that moment.
    Multicast<ObjectState, FSMObject&, int, ObjectState> UpdateAction;

private:
    void OnUpdate() override;
};

} // namespace ruvenhall
