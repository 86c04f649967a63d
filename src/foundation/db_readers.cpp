/*
 * Fills the design tables from their CSV files. Each reader lists its columns in the order of the
 * file's cells and ties them to fields of one local record, which TableReader copies into the
 * table row by row. The columns refer to that record, so it has to live until the read ends.
 * Because it is reused, whatever a column does not set carries over from the row before, and the
 * gacha sum depends on this. The level tables have no key column and take the line number as their
 * key.
 */
#include "engine/console.h"
#include "foundation/db_mgr.h"
#include "foundation/string_tools.h"
#include "foundation/table_reader.h"
#include "foundation/util.h"

#include <fmt/core.h>

#include <algorithm>

namespace ruvenhall {
namespace {

/// Above level 13,000 a price in E-notation gains 20 in its exponent for every thousand begun, up to 140.
std::string RaisedPrice(std::string_view price, int level) {
    constexpr int LastPlainLevel = 13'000;
    if (level <= LastPlainLevel || price.find('+') == std::string_view::npos)
        return std::string(price);
    // Adding 999 makes the division round up: level 13,001 and level 14,000 both give 20, and
    // 14,001 gives 40. The limit of 140 is reached at level 19,001.
    const std::int64_t raise = std::min((level - LastPlainLevel + 999) / 1000 * 20, 140);
    const auto pieces = Strings::Split(price, '+');
    // At level 13,001 the price "1.5E+30" is split into "1.5E" and "30" and becomes "1.5E+50".
    return fmt::format("{}+{}", pieces[0], Strings::ParseInt(pieces[1]) + raise);
}

/// A float would lose digits of a large amount, so those go into the big number instead.
void ReadUpgradeValue(DBSkill& skill, std::string_view cell) {
    constexpr float LargestReal = 100'000;
    // The plus sign is tested first, so E-notation goes to the big number whatever its size,
    // "1E+3" included. A plain 100,000 still counts as a float, as only larger amounts are moved.
    const bool big = cell.find('+') != std::string_view::npos || Strings::ParseFloat(cell) > LargestReal;
    // Both fields are written for every row. The record is reused, so a field left alone would
    // keep the amount of an earlier skill.
    skill.UpgradeValue = big ? 0 : Strings::ParseFloat(cell);
    skill.UpgradeValue_Big = big ? Util::ParseBigInteger(cell, 10) : 0;
}

// Shared by the three level tables. The columns store a row's cells, and makeRecord then builds
// the record from them; the number of levels is logged only when the read succeeds.
template <class T, class MakeRecord>
bool ReadLevels(TableReader& reader, DBTable<T>& table, std::initializer_list<Column> columns,
                MakeRecord makeRecord) {
    if (!reader.ReadNumbered(table, columns, makeRecord))
        return false;
    Console::Log(fmt::format("{}: {} levels", reader.File(), table.size()));
    return true;
}

template <class T>
bool ReadLevelValues(TableReader&& reader, DBTable<T>& table) {
    // Only S_Inc has a column. The record's key comes from the reader's line, so the order of the
    // rows in the file decides which level a value belongs to.
    T row;
    return ReadLevels(reader, table, {row.S_Inc}, [&] {
        row.Index = reader.Line();
        return row;
    });
}

} // namespace

// The list follows the cells of a row, so a column moved in the file must be moved here as well.
// Two neighbours of the same type would otherwise swap their values without an error.
bool DBMgr::ReadQuest(const TableSource& source) {
    DBQuest row;
    return TableReader(source, "Quest.csv")
        .ReadKeyed(Table<DBQuest>(), row,
                   {row.Index, row.GetGold, row.AddGold, row.OpenGold, row.UpgradeGold, row.AutoGold,
                    row.AutoCash, row.Time, row.Icon});
}

bool DBMgr::ReadSoldier(const TableSource& source) {
    DBSoldier row;
    // The two enum columns are made ahead because they need an error text; the other fields turn
    // into columns inside the list. Name and Attribute have none and keep their defaults.
    const Column type = Column::Word(row.Type, "Error Type ReadSoldier");
    const Column attackType = Column::Word(row.AttackType, "Error Type ReadSoldier");
    return TableReader(source, "Soldier.csv")
        .ReadKeyed(Table<DBSoldier>(), row,
                   {row.Index, row.Rank, type, row.Attack, row.Hp, row.AttackSpeed, row.MoveSpeed, attackType,
                    row.AttackRange, row.Critical, row.RevivalTime, row.Skill, row.SkillHitCnt,
                    row.ObjectSize, row.ShadowSize, row.ModelName, row.Icon, row.NextIndex});
}

bool DBMgr::ReadStage(const TableSource& source) {
    DBStage row;
    return TableReader(source, "Stage.csv")
        .ReadKeyed(Table<DBStage>(), row, {row.Index, row.EnemyCount, row.Boss});
}

bool DBMgr::ReadEffect(const TableSource& source) {
    DBEffect row;
    return TableReader(source, "Effect.csv").ReadKeyed(Table<DBEffect>(), row, {row.Index, row.Name});
}

bool DBMgr::ReadGacha(const TableSource& source) {
    DBGacha row;
    const Column type = Column::Word(row.Type, "Error ReadGacha");
    // Only a change of the group's number restarts the sum; a change of type alone does not.
    const Column group([&row](std::string_view cell) {
        const int number = Strings::ParseInt(cell);
        // The exchange stores the new group and hands back the old one for the comparison. A group
        // number that returns after another group starts again from 0, so the rows of a group must
        // stand together.
        if (std::exchange(row.Group, number) != number)
            row.Percent = 0;
    });
    // Turns single chances into running sums: 200,000, 300,000 and 500,000 in one group are stored
    // as 200,000, 500,000 and 1,000,000. The column must stay after the group's, so that a new
    // group is reset before its first chance is added. The addition runs in a BigInteger and
    // cannot overflow an int.
    const Column chance([&row](std::string_view cell) {
        row.Percent = (BigInteger(row.Percent) + Strings::ParseInt(cell)).ToInt();
    });
    return TableReader(source, "Gacha.csv")
        .ReadKeyed(Table<DBGacha>(), row, {row.Index, type, group, row.ValueIndex, chance});
}

bool DBMgr::ReadAchievement(const TableSource& source) {
    DBAchievement row;
    const Column type = Column::Word(row.Type, "Error ReadAchievement", AchievementType::None);
    const Column subType = Column::Word(row.SubType, "", AchievementSubType::None);
    return TableReader(source, "Achievement.csv")
        .ReadKeyed(Table<DBAchievement>(), row,
                   {row.Index, row.RewardCarat, type, subType, row.Count, row.Icon});
}

bool DBMgr::ReadBox(const TableSource& source) {
    DBBox row;
    return TableReader(source, "Box.csv")
        .ReadKeyed(
            Table<DBBox>(), row,
            {row.Index, row.EndMinute, row.MinHonor, row.MaxHonor, row.MinCarat, row.MaxCarat, row.Icon});
}

bool DBMgr::ReadItem(const TableSource& source) {
    DBItem row;
    return TableReader(source, "Item.csv")
        .ReadKeyed(Table<DBItem>(), row, {row.Index, row.Rank, row.SkillIndex, row.Icon});
}

bool DBMgr::ReadSkill(const TableSource& source) {
    DBSkill row;
    const Column include = Column::Word(row.Include, "Error Read Skill Include");
    const Column type = Column::Word(row.Type, "Error Read Skill Type", SkillType::None);
    // One cell decides between two fields here, so it needs a function instead of a plain field.
    const Column upgrade([&row](std::string_view cell) { ReadUpgradeValue(row, cell); });
    const Column goods = Column::Word(row.Goods, "Error Read Skill Goods", GoodsType::SoulStone);
    return TableReader(source, "Skill.csv")
        .ReadKeyed(Table<DBSkill>(), row,
                   {row.Index, include, type, row.Value, upgrade, goods, row.DefaultUpgradePrice,
                    row.MaxLevel, row.Icon});
}

bool DBMgr::ReadDungeon(const TableSource& source) {
    // Soldier takes the whole enemy squad from a single cell, which is why one column fills a
    // vector.
    DBDungeon row;
    const Column type = Column::Word(row.Type, "Error ReadDungeon", DungeonType::None);
    const Column reward = Column::Word(row.D_RewardType, "Error ReadDungeon", DungeonRewardType::None);
    return TableReader(source, "Dungeon.csv")
        .ReadKeyed(Table<DBDungeon>(), row,
                   {row.Index, type, row.Grade, row.Soldier, row.Level, reward, row.RewardMinValue,
                    row.RewardMaxValue, row.Icon});
}

bool DBMgr::ReadLevel(const TableSource& source) {
    // The reader has a name here because the price column asks it for the current line, which is
    // the level, while a row is being read.
    TableReader reader(source, "Level.csv");
    std::string price;
    std::string inc;
    const Column raisedPrice([&](std::string_view cell) { price = RaisedPrice(cell, reader.Line()); });
    // DBLevel has no default constructor, so the cells wait in two strings and each record is
    // built from them. The price is already raised by then, and DBLevel::Price works from the
    // raised text.
    return ReadLevels(reader, Table<DBLevel>(), {raisedPrice, inc},
                      [&] { return DBLevel(reader.Line(), price, inc); });
}

bool DBMgr::ReadLevelItem(const TableSource& source) {
    return ReadLevelValues(TableReader(source, "LevelItem.csv"), Table<DBLevelItem>());
}

// The table passed in selects the record type, so this differs from ReadLevelItem only in its file
// and table.
bool DBMgr::ReadLevelAttribute(const TableSource& source) {
    return ReadLevelValues(TableReader(source, "LevelAttribute.csv"), Table<DBLevelAttribute>());
}

} // namespace ruvenhall
