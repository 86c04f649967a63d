#pragma once

#include <string>
#include <vector>

namespace ruvenhall {

struct DBSoldier;
struct SoldierCellData;

std::string SoldierName(const DBSoldier& kind);
/// "Lv.12".
std::string LevelText(const SoldierCellData& soldier);
/// "+3"; empty without an enchant.
std::string EnchantText(const SoldierCellData& soldier);
/// "x3" for a soldier with two spare copies; empty without any.
std::string CopiesText(const SoldierCellData& soldier);

/// A soldier's stats and skills in words, with their colour tags. A soldier of the collection is described by
/// its design and its own passive skills; any other with all the bonuses that the player owns.
struct SoldierSheet {
    struct Stat {
        std::string value;
        /// Empty when there is none.
        std::string bonus;
    };
    struct Skill {
        int icon;
        std::string text;
    };

    explicit SoldierSheet(const SoldierCellData& soldier);

    Stat hp;
    Stat attack;
    Stat attackSpeed;
    Stat moveSpeed;
    Stat critical;
    Stat criticalDamage;
    Stat recovery;
    /// How often the active skill is played; empty for a soldier without one.
    std::string skillChance;
    /// The first three that the skill table knows.
    std::vector<Skill> skills;
};

} // namespace ruvenhall
