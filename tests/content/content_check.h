#pragma once

#include "foundation/db_mgr.h"

#include <fmt/format.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace ruvenhall {

/// What is wrong with the content, one line a fault, such as "Soldier.csv row 12: there is no skill 7".
using Faults = std::vector<std::string>;

/// The rows and texts that rows refer to, the rows that the rules expect, and the draws. Like the other two
/// checks it looks at the tables that `DBMgr` holds.
Faults CheckTables();

/// The level rows, and that no price or amount outgrows its type at the highest stage and levels.
Faults CheckAmounts();

/// The pictures, unit models and effects. Needs a running engine.
Faults CheckAssets();

/// Calls `found` for every match of `pattern` in the files under `folders`, with the file and line.
void ForEachMatch(const std::vector<std::string>& folders, const std::regex& pattern,
                  const std::function<void(const std::string& place, const std::smatch& match)>& found);

/// The sprites that the scenes and the code in `folders` name outright. Needs a running engine.
Faults CheckNamedSprites(const std::vector<std::string>& folders);

/// The baked text table `csv`: that every language has every text, with the placeholders and colour tags
/// of the English, in characters that some installed font has and, in Chinese, of its column's script, and
/// that every text is shown somewhere.
Faults CheckTexts(std::string_view csv);

/// One row of a table, to report faults about.
class Row {
public:
    Row(Faults& faults, std::string_view table, int key)
        : m_faults(faults), m_place(fmt::format("{}.csv row {}: ", table, key)) {}

    /// Reports the fault unless `condition` holds, and gives the condition back.
    template <class... Arguments>
    bool Expect(bool condition, fmt::format_string<Arguments...> fault, Arguments&&... arguments) const {
        if (!condition)
            m_faults.push_back(m_place + fmt::format(fault, std::forward<Arguments>(arguments)...));
        return condition;
    }

    /// The record that this row refers to, or null after a fault.
    template <class Record>
    const Record* Refers(std::string_view kind, int key) const {
        const Record* record = DBMgr::Get<Record>(key);
        Expect(record != nullptr, "there is no {} {}", kind, key);
        return record;
    }

    /// Reports `fault` with the reason when `work` throws.
    template <class Work>
    void Try(std::string_view fault, Work work) const {
        try {
            work();
        } catch (const std::exception& error) {
            Expect(false, "{} ({})", fault, error.what());
        }
    }

private:
    Faults& m_faults;
    std::string m_place;
};

/// Whether an item of this type takes its amount from the item level table.
inline bool GrowsByItemTable(SkillType type) {
    using enum SkillType;
    return std::set{Increase_Attack_All, Increase_HP_All, Increase_SkillDamage_All,
                    Increase_CriticalDamage_All, Increase_HealRecovery_All}
        .contains(type);
}

/// The same for an attribute and the attribute level table.
inline bool GrowsByAttributeTable(SkillType type) {
    return GrowsByItemTable(type) && type != SkillType::Increase_HealRecovery_All;
}

} // namespace ruvenhall
