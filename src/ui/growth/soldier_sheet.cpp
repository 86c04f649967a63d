#include "ui/growth/soldier_sheet.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/arithmetic.h"
#include "player/balance_text.h"
#include "player/soldier_cell_data.h"
#include "ui/growth/effect_text.h"

#include <fmt/core.h>

#include <span>

namespace ruvenhall {

namespace {

using Status = SoldierCellData::SoldierStatus;

constexpr std::string_view SkillChanceText = "1000000079";
constexpr float SkillChancePerEnchant = 0.05f;

std::string Value(const std::string& text) {
    return "[F1D3B8]" + text;
}

std::string Bonus(bool given, const std::string& text) {
    return given ? fmt::format("{}+{}", Constant::BottomTabActiveColor, text) : "";
}

/// A bonus at the end of a sentence.
std::string PercentMore(const std::string& number) {
    return fmt::format(" {} +{}%", Constant::BottomTabActiveColor, number);
}

std::vector<const DBSkill*> KnownSkills(const DBSoldier& kind) {
    std::vector<const DBSkill*> skills;
    for (const int key : kind.Skill)
        if (const auto* skill = DBMgr::Get<DBSkill>(key);
            skill && skills.size() < Constant::MaxSoldierSkillCount)
            skills.push_back(skill);
    return skills;
}

void DescribeOwned(SoldierSheet& sheet, const SoldierCellData& soldier, const Status& status,
                   std::span<const DBSkill* const> skills) {
    sheet.hp = {Value(ShortBalanceText(status.Hp_Default)),
                Bonus(status.Hp_Plus > 0, ShortBalanceText(status.Hp_Plus))};
    sheet.attack = {Value(ShortBalanceText(status.Attack_Default)),
                    Bonus(status.Attack_Plus > 0, ShortBalanceText(status.Attack_Plus))};
    sheet.moveSpeed.bonus = Bonus(status.MoveSpeedPlus > 0, Util::StrParse(status.MoveSpeedPlus));
    sheet.critical.bonus = Bonus(status.Critical_Plus > 0, Util::StrParse(status.Critical_Plus) + "%");
    sheet.criticalDamage.value = Value(ShortBalanceText(status.CriticalDamage) + "%");
    sheet.recovery.value = Value(ShortBalanceText(status.HealRecovery) + "%");
    if (!sheet.skillChance.empty() && status.SkillInvoke > 0)
        sheet.skillChance += PercentMore(Util::StrParse(status.SkillInvoke));
    if (skills.empty())
        return;

    const SkillType first = skills.front()->Type;
    if (status.SkillDamage > 0 && first >= SkillType::Attack_OneShortDistance &&
        first <= SkillType::Attack_Range)
        sheet.skills.front().text += PercentMore(ShortBalanceText(status.SkillDamage));
    for (std::size_t slot = 1; slot < skills.size() && soldier.Transcend != 0; ++slot)
        sheet.skills[slot].text += " " + soldier.TranscendShowData(skills[slot]->Type);
}

void DescribeDesign(SoldierSheet& sheet, const DBSoldier& kind, std::span<const DBSkill* const> skills) {
    sheet.criticalDamage.value = sheet.recovery.value = Value("0%");
    BigInteger moreAttack;
    BigInteger moreHp;
    for (const DBSkill* passive : skills.subspan(skills.empty() ? 0 : 1)) {
        using enum SkillType;
        const auto shareOf = [passive](int base) {
            return BigInteger(base) * Truncate(passive->Value) / 100;
        };
        const auto is = [passive](SkillType all, SkillType own) {
            return passive->Type == all || passive->Type == own;
        };
        if (is(Increase_Attack_All, Increase_Attack_Me))
            moreAttack += shareOf(kind.Attack);
        else if (is(Increase_HP_All, Increase_HP_Me))
            moreHp += shareOf(kind.Hp);
        else if (is(Increase_SkillDamage_All, Increase_SkillDamage_Me))
            sheet.skills.front().text += PercentMore(Util::StrParse(passive->Value));
        else if (is(Increase_Critical_All, Increase_Critical_Me))
            sheet.critical.bonus = Bonus(true, Util::StrParse(passive->Value) + "%");
        else if (is(Increase_CriticalDamage_All, Increase_CriticalDamage_Me))
            sheet.criticalDamage.value = Value(PlainNumberText(passive->Value) + "%");
        else if (is(Increase_HealRecovery_All, Increase_HealRecovery_Me))
            sheet.recovery.value = Value(PlainNumberText(passive->Value) + "%");
        else if (is(Increase_SkillInvoke_All, Increase_SkillInvoke_Me))
            sheet.skillChance += PercentMore(Util::StrParse(passive->Value));
    }
    sheet.hp = {Value(Util::ParseString(kind.Hp)), Bonus(moreHp > 0, Util::ParseString(moreHp))};
    sheet.attack = {Value(Util::ParseString(kind.Attack)),
                    Bonus(moreAttack > 0, Util::ParseString(moreAttack))};
}

} // namespace

std::string SoldierName(const DBSoldier& kind) {
    return DBMgr::GetText(ContentsIndex::Soldier, kind.Index);
}

std::string LevelText(const SoldierCellData& soldier) {
    return fmt::format("Lv.{}", soldier.Level);
}

std::string EnchantText(const SoldierCellData& soldier) {
    return soldier.Enchant != 0 ? fmt::format("+{}", soldier.Enchant) : "";
}

std::string CopiesText(const SoldierCellData& soldier) {
    return soldier.HaveSoldier >= 1 ? fmt::format("x{}", soldier.HaveSoldier + 1) : "";
}

SoldierSheet::SoldierSheet(const SoldierCellData& soldier) {
    const Status status = soldier.Status();
    attackSpeed.value = Value(Util::StrParse(status.AtkSpeed));
    moveSpeed.value = Value(Util::StrParse(status.MoveSpeed_Default));
    critical.value = Value(Util::StrParse(status.Critical_Default) + "%");

    const std::vector<const DBSkill*> known = KnownSkills(*soldier.DB);
    for (const DBSkill* skill : known) {
        skills.push_back({skill->Icon, "[FFEAB2]" + EffectText(*skill, PlainNumberText(skill->Value))});
        if (skill->Include == SkillInclude::SoldierActive) {
            const float chance =
                Constant::DefaultSkillPercent + SkillChancePerEnchant * static_cast<float>(soldier.Enchant);
            skillChance =
                fmt::format("[FFFA81]{} {}%", DBMgr::GetText(SkillChanceText), PlainNumberText(chance));
        }
    }

    if (soldier.ScrollType == SoldierScrollType::SoldierCollection)
        DescribeDesign(*this, *soldier.DB, known);
    else
        DescribeOwned(*this, soldier, status, known);
}

} // namespace ruvenhall
