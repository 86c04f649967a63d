/*
 * Computes a soldier's combat values from its design row, its effective level and the bonuses the
 * player holds. Status picks the level row, lets Bonuses gather the percentages from squad
 * passives, attributes and items, and then applies them to the scaled base values. The sources are
 * gathered in a fixed order, which the attack boost makes significant. Nothing is cached, so each
 * call reflects the player's state at that moment.
 */
#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "foundation/string_tools.h"
#include "player/arithmetic.h"
#include "player/player_mgr.h"
#include "player/soldier_cell_data.h"

#include <algorithm>

namespace ruvenhall {

namespace {

/// Whether an attribute or an item with this effect takes its amount from a level table. The others may have
/// levels that the tables do not hold.
bool GrowsByTable(SkillType type) {
    // For these types the level selects a table row; other types fall back on the design value or
    // on a value computed from the level.
    return type == SkillType::Increase_Attack_All || type == SkillType::Increase_HP_All ||
           type == SkillType::Increase_SkillDamage_All || type == SkillType::Increase_CriticalDamage_All;
}

/// The percent bonuses that apply to one soldier.
class Bonuses {
public:
    // The sums stay at zero for a soldier of another team. The squad's passives reach every player
    // soldier, but one whose type is None gets no attributes or items. Storage is not read, so
    // stored soldiers contribute nothing.
    Bonuses(const PlayerMgr& player, const SoldierCellData& soldier) : m_boosted(player.AtkUp_Skill_Use) {
        if (soldier.Team != ObjectTeam::Player)
            return;
        for (const auto& member : player.Soldier)
            AddPassivesOf(*member, soldier);
        if (soldier.DB->Type == ObjectType::None)
            return;
        for (const auto& attribute : player.Attribute)
            AddAttribute(*attribute);
        for (const auto& item : player.Item)
            AddItem(*item);
    }

    BigInteger attack;
    BigInteger hp;
    BigInteger skillDamage;
    BigInteger criticalDamage;
    BigInteger heal;
    float critical = 0;
    float skillInvoke = 0;
    float moveSpeed = 0;

private:
    /// Adds a team-wide source. The chances take its value as it is; the others take `amount`.
    void AddShared(SkillType type, const BigInteger& amount, float value) {
        switch (type) {
        case SkillType::Increase_Attack_All:
            // The boost doubles the running sum at every team-wide source, so the order of the sources
            // matters.
            attack += amount;
            // With sources of 10 and then 20 the sum runs 10, 20, 40, 80; in the reverse order it
            // would end at 100. Even a source of 0 doubles what is already there.
            if (m_boosted)
                attack *= 2;
            break;
        case SkillType::Increase_HP_All:
            hp += amount;
            break;
        case SkillType::Increase_SkillDamage_All:
            skillDamage += amount;
            break;
        case SkillType::Increase_CriticalDamage_All:
            criticalDamage += amount;
            break;
        case SkillType::Increase_Critical_All:
            critical += value;
            break;
        case SkillType::Increase_SkillInvoke_All:
            skillInvoke += value;
            break;
        default:
            break;
        }
    }

    // Adds what a passive gives to its own soldier alone. These amounts do not trigger the
    // doubling, but a later team-wide attack source doubles them along with the rest.
    void AddOwn(SkillType type, int amount, float value) {
        if (type == SkillType::Increase_Attack_Me)
            attack += amount;
        else if (type == SkillType::Increase_HP_Me)
            hp += amount;
        else if (type == SkillType::Increase_SkillDamage_Me)
            skillDamage += amount;
        else if (type == SkillType::Increase_CriticalDamage_Me)
            criticalDamage += amount;
        else if (type == SkillType::Increase_Critical_Me)
            critical += value;
        else if (type == SkillType::Increase_SkillInvoke_Me)
            skillInvoke += value;
    }

    // Each skill is offered to AddShared and, for the soldier's own kind, to AddOwn; both ignore
    // types they do not list, so none is counted twice. Healing is in neither list and is added
    // here. With 3 stars, Increase_HealRecovery_Me gains 120 * 3 / 10 = 36 on top of its amount.
    void AddPassivesOf(const SoldierCellData& member, const SoldierCellData& soldier) {
        if (!member.DB)
            return;
        // Kinds are compared rather than records, so an offer or a preview of a kind that is in
        // the squad gets that kind's own passives too.
        const bool own = member.DB->Index == soldier.DB->Index;
        for (const int index : member.DB->Skill) {
            const auto* skill = DBMgr::Get<DBSkill>(index);
            if (!skill)
                continue;
            const int amount = Truncate(skill->Value);
            AddShared(skill->Type, amount, skill->Value);
            if (own)
                AddOwn(skill->Type, amount, skill->Value);
            // Healing is the one passive that the stars really raise.
            if (skill->Type == SkillType::Increase_HealRecovery_All ||
                (own && skill->Type == SkillType::Increase_HealRecovery_Me))
                heal += BigInteger(amount) + soldier.TranscendBonusTenths(skill->Type) / 10;
        }
    }

    void AddAttribute(const AttributeCellData& attribute) {
        if (!attribute.DB)
            return;
        const SkillType type = attribute.DB->Type;
        // A type outside the table, or a level without a row, falls back to the design value cut
        // to a whole number.
        const auto* level = GrowsByTable(type) ? DBMgr::Get<DBLevelAttribute>(attribute.Level) : nullptr;
        AddShared(type, level ? level->BigInc() : Truncate(attribute.DB->Value), attribute.Value());
    }

    // Healing and movement speed have no case in AddShared, so they go straight to their sums. An
    // attack item without a level row is left out altogether, because passing on its amount of 0
    // would still double the attack sum while the boost runs.
    void AddItem(const ItemCellData& item) {
        if (!item.skill)
            return;
        const SkillType type = item.skill->Type;
        const bool heals = type == SkillType::Increase_HealRecovery_All;
        const auto* level = heals || GrowsByTable(type) ? DBMgr::Get<DBLevelItem>(item.Level) : nullptr;
        const int weight = type == SkillType::Increase_HP_All ? 4 : 1;
        // Multiplying first keeps the precision. A row value of 300 with an UpgradeValue of 50
        // gives 300 * 50 / 600 = 25, or 100 for hit points with their weight of 4. Without a row
        // the amount is 0.
        const BigInteger amount =
            level ? level->BigInc() * weight * Truncate(item.skill->UpgradeValue) / 600 : 0;
        const float value = SkillValue(*item.skill, item.Level);
        if (heals)
            heal += amount;
        else if (type == SkillType::Increase_MoveSpeed_All)
            moveSpeed += value;
        else if (level || type != SkillType::Increase_Attack_All)
            AddShared(type, amount, value);
    }

    bool m_boosted;
};

/// A design value at a level. The low levels' multipliers have decimals, and pass through single precision.
BigInteger AtLevel(int value, const DBLevel& level) {
    if (level.Index >= 100)
        return value * level.BigInc();
    // Two decimals of the multiplier survive: a value of 50 at "1.5" becomes 50 * 150 / 100 = 75.
    return BigInteger(value) * Truncate(Strings::ParseFloat(level.S_Inc) * 100) / 100;
}

// 200 raised by 25 percent is 250. A percentage of 0 or less returns the value unchanged, so this
// cannot lower it.
BigInteger Raised(const BigInteger& value, const BigInteger& percent) {
    return percent > 0 ? value * (percent + 100) / 100 : value;
}

} // namespace

SoldierCellData::SoldierStatus SoldierCellData::Status() const {
    const PlayerMgr& player = PlayerMgr::Instance();
    // EffectiveLevel can pass the end of the table, so it is clamped first. The row is
    // dereferenced unchecked, which requires the table to hold every level in this range. DB must
    // be set as well, so the placeholder cannot be asked for its status.
    const DBLevel& level = *DBMgr::Get<DBLevel>(std::clamp(EffectiveLevel(), 1, Constant::Max_LimitLevel));
    const Bonuses bonuses(player, *this);

    SoldierStatus status;
    status.Attack_Default = AtLevel(DB->Attack, level);
    status.Attack =
        Raised(status.Attack_Default, BigInteger(player.m_SoldierTeamLevel) * 10 + bonuses.attack);
    status.Attack_Plus = status.Attack - status.Attack_Default;

    status.Hp_Default = AtLevel(DB->Hp, level);
    status.Hp = Raised(status.Hp_Default, bonuses.hp);
    status.Hp_Plus = status.Hp - status.Hp_Default;

    status.Critical_Default = DB->Critical;
    status.Critical_Plus = bonuses.critical;
    // The chance bonus is added in points, not applied as a percentage of the base.
    status.Critical = bonuses.critical + DB->Critical;

    status.MoveSpeed_Default = DB->MoveSpeed;
    status.MoveSpeedPercent = bonuses.moveSpeed;
    // A bonus of 20 turns a base speed of 2 into 2.4, leaving 0.4 as the plus.
    status.MoveSpeed = (bonuses.moveSpeed / 100 + 1) * DB->MoveSpeed;
    status.MoveSpeedPlus = status.MoveSpeed - status.MoveSpeed_Default;

    status.AtkSpeed = DB->AttackSpeed;
    // These values have no base in the design row here; they consist of the bonuses alone.
    status.CriticalDamage = bonuses.criticalDamage;
    status.SkillDamage = bonuses.skillDamage;
    status.HealRecovery = bonuses.heal;
    status.SkillInvoke = bonuses.skillInvoke;
    return status;
}

} // namespace ruvenhall
