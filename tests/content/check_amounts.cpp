/*
 * Checks by upper bounds that the content tables cannot drive an amount out of the type that holds
 * it. CheckLevels reads the growth tables, which the later steps rely on, and CheckTopLevels tests
 * top-level prices against 32 bits. CheckRange then multiplies the largest bonuses, gathered in
 * Bonuses, into damage, health and gold as big numbers. The steps append to one list of faults,
 * and CheckRange is left out when CheckLevels has put anything there.
 */
#include "content_check.h"

#include "constants/constant.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace ruvenhall {
namespace {

/// Below this level the multiplier is a decimal number and stats are worked out in 32 bits.
constexpr int FirstWholeLevel = 100;
/// Quest and price bonuses pass through a float's plain digits, which end here.
constexpr int MostEconomyPercent = 9'000'000;
/// Longer than anyone plays, in seconds.
constexpr std::int64_t Lifetime = 100LL * 365 * 86'400;
constexpr const char* TooLarge = "an amount leaves the range of a big number";

bool Fits32Bits(const BigInteger& value) {
    return value <= std::numeric_limits<int>::max();
}

// Calls BigInc for its exception alone and drops the number. Bonuses reads such rows outside any
// Try, so a bad one has to be found here.
template <class Record>
void CheckValues(Faults& faults, std::string_view table) {
    for (const Record& level : DBMgr::GetAll<Record>())
        Row(faults, table, level.Index).Try("the row cannot be read", [&] { level.BigInc(); });
}

// Walks the levels in key order and compares each with the one before, in percent so that decimal
// and whole multipliers share a scale: 1.5 becomes 150 and a whole 200 becomes 20000.
void CheckLevels(Faults& faults) {
    int largestStat = 0;
    for (const DBSoldier& soldier : DBMgr::GetAll<DBSoldier>())
        largestStat = std::max({largestStat, soldier.Hp, soldier.Attack});

    BigInteger percentBefore = 0;
    for (int key = 1; key <= Constant::Max_LimitLevel; ++key) {
        const Row row(faults, "Level", key);
        const DBLevel* level = row.Refers<DBLevel>("level", key);
        // A gap ends the walk, as the level after it has no direct predecessor to compare with.
        if (!level)
            break;
        row.Try("the row cannot be read", [&] {
            const bool whole = key >= FirstWholeLevel;
            const BigInteger percent =
                whole ? level->BigInc() * 100 : static_cast<int>(std::stof(level->S_Inc) * 100);
            // The bound is on percent times stat, not on the finished stat: 9900 percent with a
            // stat of 200000 gives 1980000000, which is still inside 2147483647.
            row.Expect(whole || Fits32Bits(percent * largestStat), "the largest stat overflows 32 bits");
            row.Expect(percent > percentBefore, "the level is no stronger than the one before");
            row.Expect(level->Price().at(0) > 0, "the level costs nothing");
            percentBefore = percent;
        });
    }
    CheckValues<DBLevelItem>(faults, "LevelItem");
    CheckValues<DBLevelAttribute>(faults, "LevelAttribute");
}

void CheckTopLevels(Faults& faults) {
    for (const DBSkill& skill : DBMgr::GetAll<DBSkill>()) {
        if (skill.Include != SkillInclude::Attribute)
            continue;
        const Row row(faults, "Skill", skill.Index);
        // A BigInteger keeps the products below from overflowing while they are being tested. With
        // a top level of 100 and a default price of 50, Carat gives 100 * 10 + 50 = 1050 and other
        // goods give (5050 + 1) * 50 = 252550.
        const BigInteger top = skill.MaxLevel;
        const BigInteger price = skill.Goods == GoodsType::Carat
                                     ? top * 10 + skill.DefaultUpgradePrice
                                     : (top * (top + 1) / 2 + 1) * skill.DefaultUpgradePrice;
        row.Expect(Fits32Bits(price), "the price overflows 32 bits by the top level");
        if (GrowsByAttributeTable(skill.Type))
            row.Refers<DBLevelAttribute>("attribute level", skill.MaxLevel);
    }
    for (const DBItem& item : DBMgr::GetAll<DBItem>()) {
        const DBSkill* skill = DBMgr::Get<DBSkill>(item.SkillIndex);
        if (!skill)
            continue;
        const Row row(faults, "Item", item.Index);
        const BigInteger top = skill->MaxLevel;
        // For a top level of 10 and Rank 2 this is (100 - 10 + 2) * 250 * 4 = 92000.
        row.Expect(Fits32Bits((top * top - top + 2) * 250 * item.Rank * item.Rank),
                   "the price overflows 32 bits by the top level");
        // The item popup works out the next level even at the top.
        if (GrowsByItemTable(skill->Type))
            row.Refers<DBLevelItem>("item level", skill->MaxLevel + 1);
    }
}

/// The most percent that a player can have of each type: every attribute and item at its top level, and a
/// full squad that all carry the best passive skills.
class Bonuses {
public:
    Bonuses() {
        std::map<SkillType, BigInteger> bestPassive;
        for (const DBSkill& skill : DBMgr::GetAll<DBSkill>()) {
            const auto* level = DBMgr::Get<DBLevelAttribute>(skill.MaxLevel);
            if (skill.Include == SkillInclude::Attribute)
                Add(skill.Type, GrowsByAttributeTable(skill.Type) && level ? level->BigInc() : AtTop(skill));
            if (skill.Include == SkillInclude::SoldierPassive)
                bestPassive[skill.Type] = std::max(bestPassive[skill.Type], AtTop(skill));
        }
        // Add runs once per slot instead of once with a product, because each call for
        // Increase_Attack_All also doubles boost: five slots would multiply it by 32.
        for (const auto& [type, amount] : bestPassive)
            for (int slot = 0; slot < Constant::MaxSoldierSlot; ++slot)
                Add(type, amount);
        for (const DBItem& item : DBMgr::GetAll<DBItem>())
            if (const DBSkill* skill = DBMgr::Get<DBSkill>(item.SkillIndex))
                AddItem(*skill);
    }

    const BigInteger& Sum(SkillType type) { return m_sums[type]; }
    /// What the two types together multiply by, rounded up.
    BigInteger Factor(SkillType squad, SkillType own) { return (Sum(squad) + Sum(own)) / 100 + 3; }

    /// The attack boost doubles the running sum at every team-wide source.
    BigInteger boost = 1;

private:
    // Value 2.5 with UpgradeValue 0.25 and MaxLevel 5 is 3.75 and counts as 4; rounding up keeps
    // the result an upper bound.
    static BigInteger AtTop(const DBSkill& skill) {
        return std::llround(std::ceil(skill.Value + skill.UpgradeValue * static_cast<float>(skill.MaxLevel)));
    }

    // A BigInc of 1200 with an UpgradeValue of 3 gives 1200 * 3 / 600 = 6, or 24 for
    // Increase_HP_All. The fraction of UpgradeValue is cut off before the product, and a skill
    // without a table row falls back to AtTop.
    void AddItem(const DBSkill& skill) {
        const auto* level = DBMgr::Get<DBLevelItem>(skill.MaxLevel);
        const int times = skill.Type == SkillType::Increase_HP_All ? 4 : 1;
        Add(skill.Type, GrowsByItemTable(skill.Type) && level
                            ? level->BigInc() * static_cast<int>(skill.UpgradeValue) * times / 600
                            : AtTop(skill));
    }

    void Add(SkillType type, const BigInteger& amount) {
        m_sums[type] += amount;
        if (type == SkillType::Increase_Attack_All)
            boost *= 2;
    }

    std::map<SkillType, BigInteger> m_sums;
};

/// Works out an upper bound of every large amount; a big number throws when it leaves its range. The last
/// factor of 100 stands for the step before a percentage is divided out.
void CheckRange(Faults& faults) {
    using enum SkillType;
    // Built outside any Try, and the top level below is dereferenced unchecked, so the level
    // tables must already have passed CheckLevels.
    Bonuses bonuses;
    const BigInteger stat = DBMgr::Get<DBLevel>(Constant::Max_LimitLevel)->BigInc();
    const int teamFactor = Constant::MaxSoldierTeamLevel / 10 + 1;
    for (const DBSoldier& soldier : DBMgr::GetAll<DBSoldier>()) {
        const DBSkill* skill = soldier.Skill.empty() ? nullptr : DBMgr::Get<DBSkill>(soldier.Skill.front());
        // A Value of 250 gives 250 / 100 + 1 = 3; the 1 makes up for the remainder that whole
        // division drops.
        const int skillFactor = skill ? static_cast<int>(skill->Value) / 100 + 1 : 1;
        Row(faults, "Soldier", soldier.Index).Try(TooLarge, [&] {
            const BigInteger heal = bonuses.Factor(Increase_HealRecovery_All, Increase_HealRecovery_Me);
            const BigInteger power = bonuses.Factor(Increase_SkillDamage_All, Increase_SkillDamage_Me);
            const BigInteger attack = stat * soldier.Attack * bonuses.boost *
                                      (bonuses.Factor(Increase_Attack_All, Increase_Attack_Me) + teamFactor);
            const BigInteger hit = attack * 2 * skillFactor * std::max(power, heal) *
                                   bonuses.Factor(Increase_CriticalDamage_All, Increase_CriticalDamage_Me);
            const BigInteger hp = stat * soldier.Hp * bonuses.Factor(Increase_HP_All, Increase_HP_Me);
            return (hit + hp * heal) * 100;
        });
    }

    const BigInteger level = Constant::MaxQuestLevel;
    const BigInteger percent =
        bonuses.Sum(Increase_QuestGold) + (Constant::MaxRevivalBonusQuestGetPer + 1) * 100;
    for (const DBQuest& quest : DBMgr::GetAll<DBQuest>())
        Row(faults, "Quest", quest.Index).Try(TooLarge, [&] {
            const BigInteger earned = (quest.GetGold + quest.AddGold * level) * percent * Lifetime;
            return (earned + quest.UpgradeGold * level * level + quest.OpenGold + quest.AutoGold) * 100;
        });

    // The comparison relies on the order of the enumerators. The sum belongs to the type, so when
    // it is too large each skill row of that type is reported.
    for (const DBSkill& skill : DBMgr::GetAll<DBSkill>())
        if (skill.Type >= Decrease_QuestTime && skill.Type <= Decrease_SoldierLevelup)
            Row(faults, "Skill", skill.Index)
                .Expect(bonuses.Sum(skill.Type) <= MostEconomyPercent,
                        "the bonuses of this type add up to too much");
}

} // namespace

Faults CheckAmounts() {
    Faults faults;
    CheckLevels(faults);
    // Noted before CheckTopLevels adds its own faults, so that a price that is too high does not
    // keep CheckRange from running.
    const bool levelsAreSound = faults.empty();
    CheckTopLevels(faults);
    if (levelsAreSound)
        CheckRange(faults);
    return faults;
}

} // namespace ruvenhall
