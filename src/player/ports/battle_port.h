#pragma once

#include "foundation/big_integer.h"
#include "foundation/enums.h"
#include "runtime/port.h"

#include <string>

namespace ruvenhall {

class FSMObject;
class Object;

/// What the player's rules ask of the battle: its units, its stage and its effects.
class BattlePort : public Port<BattlePort> {
public:
    struct UnitFacts {
        /// The unit's design record has `ObjectType::None`: it is its team's base.
        bool isBase = false;
        /// `ObjState` is `Die`.
        bool isDead = false;
        /// `MaxHP`.
        BigInteger maxHp;
    };

    virtual UnitFacts Describe(const FSMObject& /*unit*/) { return {}; }
    /// `FSMObject::SetDamage(damage, "")`.
    virtual void Strike(FSMObject& /*unit*/, const BigInteger& /*damage*/) {}
    /// Destroys the unit's scene object.
    virtual void DestroyUnit(FSMObject& /*unit*/) {}

    /// Sets `StageMgr::State` to `None`.
    virtual void StopBattle() {}
    /// `StageMgr::AbandonBattle`.
    virtual void AbandonBattle() {}
    /// Sets `StageMgr::NowStageEnemyGold`.
    virtual void SetEnemyGold(const BigInteger& /*gold*/) {}
    /// `StageMgr::NextStage`, then `StageMgr::StageStart`.
    virtual void RestartStage() {}

    /// Makes "Global-NewDragon" and "Global-Bre" as children of "World Effect Camera" at the local position
    /// (-orthographic size x aspect, 3.4, 0), and destroys both after 3 s.
    virtual void PlayGlobalSkillEffect() {}
    /// `EffectMgr::Clear`.
    virtual void ClearEffects() {}
    /// Takes a free "Goods Plus Panel" from its pool, if there is one, activates it and calls
    /// `GoodsPlusComponent::Go(start, goods, amount)`.
    virtual void ShowGain(Object& /*start*/, GoodsType /*goods*/, const std::string& /*amount*/) {}
    /// `BoxDropComponent::Go(boxIndex)` of the box screen's drop animation.
    virtual void PlayBoxDrop(int /*boxIndex*/) {}
};

} // namespace ruvenhall
