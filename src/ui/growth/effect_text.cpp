/*
 * Turns a skill record into the text that players read. ItemEffectText works out the number for a
 * level, formats it according to the skill's type, and hands it to EffectText, which sets it into
 * the skill's description. PlainNumberText stands apart and formats a bare float.
 */
#include "ui/growth/effect_text.h"

#include "foundation/db_mgr.h"
#include "foundation/string_tools.h"
#include "foundation/util.h"
#include "player/arithmetic.h"
#include "player/balance_text.h"

#include <fmt/core.h>

#include <algorithm>

namespace ruvenhall {

namespace {

// A level without a row in the table gives 0 in the first group. With a BigInc of 1200 and an
// UpgradeValue of 3, the text is made from 1200 * 3 / 600 = 6, or from 24 for HP, whose weight is
// 4.
std::string ItemValueText(const DBSkill& skill, int level) {
    switch (skill.Type) {
    case SkillType::Increase_Attack_All:
    case SkillType::Increase_HP_All:
    case SkillType::Increase_SkillDamage_All:
    case SkillType::Increase_CriticalDamage_All:
    case SkillType::Increase_HealRecovery_All: {
        const auto* row = DBMgr::Get<DBLevelItem>(level);
        const int weight = skill.Type == SkillType::Increase_HP_All ? 4 : 1;
        return ShortBalanceText(row ? row->BigInc() * Truncate(skill.UpgradeValue) / 600 * weight : 0);
    }
    case SkillType::Increase_Critical_All:
    case SkillType::Increase_MoveSpeed_All:
        return Util::StrParse(SkillValue(skill, level));
    default:
        const float value = SkillValue(skill, level);
        // From 1000 upwards the fraction is dropped, so 1234.5 is shown from 1234.
        return value >= 1000 ? Util::ParseString(Truncate(value)) : Util::StrParse(value);
    }
}

} // namespace

std::string EffectText(const DBSkill& skill, std::string_view value) {
    // A description without "{0}" comes back unchanged, and one that has it twice gets the value
    // in both places.
    return Strings::ReplaceAll(DBMgr::GetText(ContentsIndex::Skill, skill.Index), "{0}", value);
}

std::string ItemEffectText(const DBSkill& skill, int level) {
    return EffectText(skill, ItemValueText(skill, level));
}

std::string PlainNumberText(float value) {
    // The format always writes a point, which the next step exchanges for the device's separator.
    // From 10,000,000 upwards it switches to an exponent, so 12345678 becomes "1.234568e+07".
    std::string text = fmt::format("{:.7g}", value);
    std::ranges::replace(text, '.', Util::DecimalSeparator());
    return text;
}

} // namespace ruvenhall
