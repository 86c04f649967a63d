#pragma once

#include "player/ports/battle_port.h"

namespace ruvenhall {

/// Answers the player's rules on behalf of the battle, once it is connected.
class BattleLink : public BattlePort {
public:
    UnitFacts Describe(const FSMObject& unit) override;
    void Strike(FSMObject& unit, const BigInteger& damage) override;
    void DestroyUnit(FSMObject& unit) override;

    void StopBattle() override;
    void AbandonBattle() override;
    void SetEnemyGold(const BigInteger& gold) override;
    void RestartStage() override;

    void PlayGlobalSkillEffect() override;
    void ClearEffects() override;
    void ShowGain(Object& start, GoodsType goods, const std::string& amount) override;
    void PlayBoxDrop(int boxIndex) override;
};

} // namespace ruvenhall
