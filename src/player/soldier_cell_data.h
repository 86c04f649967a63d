#pragma once

#include "foundation/big_integer.h"
#include "foundation/enums.h"
#include "widgets/row_data.h"

#include <string>

namespace ruvenhall {

struct DBSoldier;

/// One soldier: in the squad, in storage, on offer, shown by a screen, or an enemy of a stage.
struct SoldierCellData : RowData {
    /// What a soldier is worth in battle. A `_Default` is the value before bonuses, a `_Plus` what they add.
    struct SoldierStatus {
        BigInteger Attack;
        BigInteger Attack_Default;
        BigInteger Attack_Plus;
        BigInteger Hp;
        BigInteger Hp_Default;
        BigInteger Hp_Plus;
        float Critical = 0;
        float Critical_Default = 0;
        float Critical_Plus = 0;
        BigInteger CriticalDamage;
        float AtkSpeed = 0;
        float MoveSpeed = 0;
        float MoveSpeed_Default = 0;
        float MoveSpeedPlus = 0;
        float MoveSpeedPercent = 0;
        BigInteger SkillDamage;
        BigInteger HealRecovery;
        float SkillInvoke = 0;
    };

    SoldierCellData() = default;
    explicit SoldierCellData(const DBSoldier* db, int level = 1, ObjectTeam team = ObjectTeam::Player,
                             bool boss = false)
        : DB(db), Level(level), Team(team), Boss(boss) {}

    /// The level that the soldier fights at, with its enchant and its stars counted in. Not capped.
    int EffectiveLevel() const;
    /// The combat values under every bonus that the player owns at this moment.
    SoldierStatus Status() const;

    /// The list price `price` of some levels, less the player's discount; at least 1.
    BigInteger CalcLevelUpPrice(const BigInteger& price) const;
    /// The honor price of the next enchant level.
    int EnchantPrice() const;
    /// The honor price of a grade up or a rank up.
    int UpgradePrice() const;
    /// What the stars add to a passive skill of this type, in tenths of a percent.
    int TranscendBonusTenths(SkillType passivetype) const;
    /// The same as a coloured text; empty when they add nothing.
    std::string TranscendShowData(SkillType passivetype) const;

    /// Null for the placeholder.
    const DBSoldier* DB = nullptr;
    int Level = 0;
    int Enchant = 0;
    /// The stars won by rank ups.
    int Transcend = 0;
    /// The currency in which an offer is priced.
    GoodsType Type = GoodsType::None;
    /// The row stands for a free squad slot.
    bool SlotAdd = false;
    /// The list that the record belongs to.
    SoldierScrollType ScrollType = SoldierScrollType::None;
    bool SoldOut = false;
    /// The copies held beyond the record itself.
    int HaveSoldier = 0;
    ObjectTeam Team = ObjectTeam::Player;
    /// The placeholder that heads the storage list.
    bool Explan = false;
    bool Boss = false;
    /// The seconds after the battle's start at which the unit begins to act.
    double StartTime = 0;
    /// The seconds until a fallen player unit rises again.
    float RevivalTime = 0;
};

} // namespace ruvenhall
