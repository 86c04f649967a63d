#pragma once

#include "foundation/big_integer.h"
#include "foundation/enums.h"

#include <string>
#include <vector>

namespace ruvenhall {

/// Marks the record of a design table. Every record has an `Index`, its key. No table fills a `Name` or
/// an `Explain` that the player would read: those come from `DBMgr::GetText`.
struct IDB {};

/// A timed job that pays gold. The keys run from 1 without gaps; all amounts are before bonuses.
struct DBQuest : IDB {
    int Index = 0;
    std::string Name;
    /// A run pays `GetGold`, and `AddGold` for every upgrade level.
    BigInteger GetGold;
    BigInteger AddGold;
    BigInteger OpenGold;
    /// An upgrade costs this times the present level.
    BigInteger UpgradeGold;
    /// The price of making the quest run by itself, in gold or in carat.
    BigInteger AutoGold;
    int AutoCash = 0;
    /// The seconds of one run.
    int Time = 0;
    int Icon = 0;
};

/// One kind of unit at one grade: a soldier, an enemy or a base marker.
struct DBSoldier : IDB {
    int Index = 0;
    std::string Name;
    int Rank = 0;
    int Attribute = 0;
    ObjectType Type = ObjectType::None;
    /// At level 1.
    int Attack = 0;
    int Hp = 0;
    float AttackSpeed = 0;
    float MoveSpeed = 0;
    ruvenhall::AttackType AttackType = ruvenhall::AttackType::None;
    int AttackRange = 0;
    /// In percent.
    float Critical = 0;
    /// The seconds until a fallen soldier stands up again.
    int RevivalTime = 0;
    /// Keys of `DBSkill`; the first is the one played in battle.
    std::vector<int> Skill;
    /// The hits that a skill attack's damage is divided into.
    int SkillHitCnt = 0;
    int ObjectSize = 0;
    int ShadowSize = 0;
    std::string ModelName;
    int Icon = 0;
    /// The key of the next grade, or 0.
    int NextIndex = 0;

    /// The price of a shop offer of this grade, and the honor that selling one pays.
    int BuyHonorPrice() const;
    /// The price in the collection.
    int BuySoulStonePrice() const;
};

struct DBStage : IDB {
    int Index = 0;
    int EnemyCount = 0;
    /// A key of `DBSoldier`; 0 or less for a stage without a boss.
    int Boss = 0;
};

/// Gives the effect number of an animation event the name of its template.
struct DBEffect : IDB {
    int Index = 0;
    std::string Name;
};

/// One prize of a draw group.
struct DBGacha : IDB {
    int Index = 0;
    GachaType Type = GachaType::None;
    int Group = 0;
    /// By `Type`: a soldier, a box (0 for none), an item-gacha group or an item.
    int ValueIndex = 0;
    /// In millionths, summed over this row and the neighbouring rows before it that have its `Group`.
    int Percent = 0;
};

struct DBAchievement : IDB {
    int Index = 0;
    std::string Name;
    std::string Explain;
    int RewardCarat = 0;
    AchievementType Type = AchievementType::None;
    AchievementSubType SubType = AchievementSubType::None;
    /// The goal.
    int Count = 0;
    int Icon = 0;
};

/// A kind of reward box. Both ends of its ranges can be drawn.
struct DBBox : IDB {
    int Index = 0;
    std::string Name;
    /// The minutes that the box stays locked.
    int EndMinute = 0;
    int MinHonor = 0;
    int MaxHonor = 0;
    int MinCarat = 0;
    int MaxCarat = 0;
    int Icon = 0;
};

struct DBItem : IDB {
    int Index = 0;
    std::string Name;
    int Rank = 0;
    /// The `DBSkill` that gives the item its effect.
    int SkillIndex = 0;
    int Icon = 0;
};

/// An effect of an attribute, an item or a soldier.
struct DBSkill : IDB {
    int Index = 0;
    std::string Name;
    SkillInclude Include = SkillInclude::None;
    SkillType Type = SkillType::None;
    float Value = 0;
    /// What a level adds. An amount above 100,000 or in E-notation is in `UpgradeValue_Big` instead.
    float UpgradeValue = 0;
    BigInteger UpgradeValue_Big;
    /// The currency of an attribute's level-up.
    GoodsType Goods = GoodsType::None;
    int DefaultUpgradePrice = 0;
    int MaxLevel = 0;
    int Icon = 0;
};

struct DBDungeon : IDB {
    int Index = 0;
    DungeonType Type = DungeonType::None;
    int Grade = 0;
    /// The enemy squad, as keys of `DBSoldier`.
    std::vector<int> Soldier;
    /// The enemies' level, and the soldier level that entry needs.
    int Level = 0;
    DungeonRewardType D_RewardType = DungeonRewardType::None;
    /// The bounds of the reward. For items: the code of the stars shown, and the box-gacha group.
    int RewardMinValue = 0;
    int RewardMaxValue = 0;
    int Icon = 0;
};

/// One level of a unit. The cells stay texts until they are asked for, since a game uses few of the rows;
/// a cell that cannot be read throws at every read.
struct DBLevel : IDB {
    DBLevel(int index, std::string price, std::string inc);

    int Index;
    std::string S_Price;
    /// The stat multiplier: a decimal number below level 100, a whole one from there on.
    std::string S_Inc;

    /// The gold that raises a soldier from this level to the next; entry `Rank` - 1 is for that grade.
    const std::vector<BigInteger>& Price() const;
    /// `S_Inc` as a whole number, so only from level 100 on. It is read anew each time: kept, it would make
    /// the memory grow with every level that a day of play reaches.
    BigInteger BigInc() const;

private:
    mutable std::vector<BigInteger> m_Price;
};

/// The value of an effect at one level.
struct LevelValue : IDB {
    int Index = 0;
    std::string S_Inc;

    /// `S_Inc` as a whole number.
    BigInteger BigInc() const;
};

struct DBLevelItem : LevelValue {};

struct DBLevelAttribute : LevelValue {};

/// A spare kind, whose table is empty.
struct DBEtc : IDB {
    int Index = 0;
    std::string Name;
};

} // namespace ruvenhall
