/*
 * Checks the rows of the content tables against one another and against the keys, ranges and texts
 * that the game relies on. CheckTables runs six groups of checks that append to one list of
 * faults; none needs another to have passed, as they test their lookups before using them. The
 * prize lists are the most tangled part: a row can lead to a unit, an item, a box or another
 * group, and Group, ExpectGroup and GradesOf follow those links.
 */
#include "content_check.h"

#include "constants/constant.h"
#include "foundation/enum_names.h"
#include "runtime/resources_mgr.h"
#include "widgets/text_table.h"

#include <algorithm>
#include <map>

namespace ruvenhall {
namespace {

constexpr int LastStageEnemy = 52;
constexpr int LastStageRow = 199;
// Added to a dungeon's Index to get the id of its name, so dungeon 1 needs text 1000000204.
constexpr int DungeonNames = 1'000'000'203;
// The box with this key must exist, and it is the one box that needs no prize group of its own.
constexpr int TimedBox = 101;
// The most that quest 1 may cost to open, so that it can be afforded again after a revival.
constexpr int GoldAfterRevival = 20;

using Grades = std::pair<int, int>;

/// The grades that the screens print for each draw; the groups 201 to 205 are the item dungeons'.
const std::map<int, Grades> SoldierGrades{{3, {3, 6}}, {4, {4, 6}}, {5, {5, 6}}};
const std::map<int, Grades> ItemGrades{{1, {1, 3}},   {2, {1, 4}},   {3, {1, 5}},   {4, {1, 6}},
                                       {201, {1, 3}}, {202, {1, 4}}, {203, {1, 5}}, {204, {1, 6}},
                                       {205, {2, 6}}, {301, {3, 6}}, {302, {4, 6}}, {303, {5, 6}}};

void ExpectText(const Row& row, int id) {
    row.Expect(TextTable::Has(std::to_string(id)), "there is no text {}", id);
}

// The enumerator's value is the base of a block of text ids, and the key is the offset into it.
void ExpectText(const Row& row, ContentsIndex kind, int key) {
    ExpectText(row, static_cast<int>(kind) + key);
}

template <class Record>
void ExpectRows(Faults& faults, std::string_view table, int first, int last) {
    for (int key = first; key <= last; ++key)
        Row(faults, table, key).Expect(DBMgr::Get<Record>(key) != nullptr, "the game needs this row");
}

/// Whether any rule does something with the skill, given who carries it.
bool IsApplied(const DBSkill& skill) {
    using enum SkillType;
    // Works on the order of the enumerators, so a SkillType inserted inside one of the ranges
    // below counts as applied without further change.
    const auto within = [&](SkillType first, SkillType last) {
        return skill.Type >= first && skill.Type <= last;
    };
    const bool chance = skill.Type == Increase_Critical_All || skill.Type == Increase_SkillInvoke_All;
    switch (skill.Include) {
    case SkillInclude::Attribute:
        return GrowsByAttributeTable(skill.Type) || chance ||
               within(Increase_BoxOpenInstant, Decrease_SoldierLevelup);
    case SkillInclude::Item:
        return GrowsByItemTable(skill.Type) || chance || skill.Type == Increase_MoveSpeed_All ||
               within(Decrease_QuestTime, Decrease_SoldierLevelup);
    case SkillInclude::SoldierPassive:
        return within(Increase_Attack_All, Increase_HP_Me) ||
               within(Increase_SkillDamage_All, Increase_SkillInvoke_Me);
    case SkillInclude::SoldierActive:
        return within(Attack_OneShortDistance, Stun_All) && skill.Type != Attack_Range;
    default:
        return false;
    }
}

void CheckQuests(Faults& faults) {
    // Rows are counted as they come, so a gap is reported on the later rows too: with keys 1, 2, 4
    // and 5, row 4 is compared with 3 and row 5 with 4.
    int expected = 0;
    for (const DBQuest& quest : DBMgr::GetAll<DBQuest>()) {
        const Row row(faults, "Quest", quest.Index);
        row.Expect(quest.Index == ++expected, "the keys must run from 1 without gaps");
        row.Expect(quest.Time > 0, "a run must take time");
        row.Expect(quest.Index != 1 || quest.OpenGold <= GoldAfterRevival,
                   "a revival leaves too little to open it");
        ExpectText(row, ContentsIndex::Quest, quest.Index);
    }
}

void CheckSoldier(const Row& row, const DBSoldier& soldier) {
    ExpectText(row, ContentsIndex::Soldier, soldier.Index);
    row.Expect(soldier.Rank >= 1 && soldier.Rank <= Constant::MaxRank, "there is no grade {}", soldier.Rank);
    row.Expect(soldier.Hp > 0 && soldier.SkillHitCnt > 0, "Hp and SkillHitCnt must be above 0");
    row.Expect(!soldier.Skill.empty() && std::ssize(soldier.Skill) <= Constant::MaxSoldierSkillCount,
               "a soldier has one to three skills");
    // The loop takes references because the address tells the first skill from the rest: the first
    // must be SoldierActive, those after it SoldierPassive. A copy of the key would not have the
    // address that data() gives.
    for (const int& key : soldier.Skill) {
        const auto kind =
            &key == soldier.Skill.data() ? SkillInclude::SoldierActive : SkillInclude::SoldierPassive;
        if (const DBSkill* skill = row.Refers<DBSkill>("skill", key))
            row.Expect(skill->Include == kind, "skill {} is not {}", key, NameOf(kind));
    }
    // A NextIndex of 0 ends the chain. A unit of the highest grade passes with nothing else, since
    // its successor would need a Rank above MaxRank.
    if (soldier.NextIndex == 0)
        return;
    if (const DBSoldier* next = row.Refers<DBSoldier>("soldier", soldier.NextIndex))
        row.Expect(next->Rank == soldier.Rank + 1, "soldier {} is not of the next grade", next->Index);
}

void CheckUnits(Faults& faults) {
    // Models, effects and the fixed templates are all looked up in one table.
    std::set<std::string_view> names;
    // The name is what follows the last slash. Without a slash rfind gives npos, and npos + 1 is
    // 0, so the whole path is taken.
    for (const std::string_view path : ResourcesMgr::EagerPaths)
        names.insert(path.substr(path.rfind('/') + 1));
    // The first row to use a name keeps it, and a later one is reported. The set holds views, so
    // the strings behind them must stay in place while it is in use.
    const auto claim = [&](const Row& row, std::string_view name) {
        row.Expect(names.insert(name).second, "the name {} is taken", name);
    };

    for (const DBSoldier& soldier : DBMgr::GetAll<DBSoldier>()) {
        const Row row(faults, "Soldier", soldier.Index);
        CheckSoldier(row, soldier);
        claim(row, soldier.ModelName);
    }
    for (const DBEffect& effect : DBMgr::GetAll<DBEffect>())
        claim(Row(faults, "Effect", effect.Index), effect.Name);
    for (const DBStage& stage : DBMgr::GetAll<DBStage>())
        if (stage.Boss > 0)
            Row(faults, "Stage", stage.Index).Refers<DBSoldier>("soldier", stage.Boss);

    ExpectRows<DBSoldier>(faults, "Soldier", 1, LastStageEnemy);
    for (const int firstSquadOrPortal : {24, 69, 73, 79, 5001, 5002})
        ExpectRows<DBSoldier>(faults, "Soldier", firstSquadOrPortal, firstSquadOrPortal);
    ExpectRows<DBEffect>(faults, "Effect", 1, 1);
    ExpectRows<DBStage>(faults, "Stage", 1, LastStageRow);
}

void CheckSkills(Faults& faults) {
    // Beyond these the dungeon tab, the quest timer and the dragon strike stop making sense.
    const std::map<SkillType, float> most{
        {SkillType::Increase_DungeonCount, 10},
        {SkillType::Increase_Get_Quest, Constant::DefaultRandGetQuestTime - 1},
        {SkillType::Decrease_Skill_Time, Constant::SkillCoolTimeMilSec / 1000 - 1}};
    for (const DBSkill& skill : DBMgr::GetAll<DBSkill>()) {
        const Row row(faults, "Skill", skill.Index);
        ExpectText(row, ContentsIndex::Skill, skill.Index);
        row.Expect(IsApplied(skill), "no rule applies {} for {}", NameOf(skill.Type), NameOf(skill.Include));
        row.Expect(skill.Type != SkillType::Increase_Skill_Power || skill.MaxLevel <= 5,
                   "the dragon strike has five levels");
        // The limit itself is allowed: for Increase_DungeonCount, Value 2 and UpgradeValue 1 pass
        // at MaxLevel 8 with 10 and fail at MaxLevel 9 with 11.
        if (const auto limit = most.find(skill.Type); limit != most.end())
            row.Expect(skill.Value + skill.UpgradeValue * static_cast<float>(skill.MaxLevel) <= limit->second,
                       "the top level must give at most {}", limit->second);
        row.Expect(skill.Include != SkillInclude::Attribute || skill.Goods == GoodsType::Honor ||
                       skill.Goods == GoodsType::Carat,
                   "an attribute costs Honor or Carat");
    }
    for (const DBItem& item : DBMgr::GetAll<DBItem>()) {
        const Row row(faults, "Item", item.Index);
        ExpectText(row, ContentsIndex::Item, item.Index);
        row.Expect(item.Rank >= 1 && item.Rank <= Constant::MaxRank, "there is no grade {}", item.Rank);
        if (const DBSkill* skill = row.Refers<DBSkill>("skill", item.SkillIndex))
            row.Expect(skill->Include == SkillInclude::Item, "skill {} is not an item's", skill->Index);
    }
}

void CheckAchievements(Faults& faults) {
    const auto& all = DBMgr::GetAll<DBAchievement>();
    // The all-clear is itself a daily goal and is taken off the count: with eight daily rows, row
    // 1 must have a Count of 7.
    const auto dailyGoals = std::ranges::count(all, AchievementSubType::Daily, &DBAchievement::SubType) - 1;
    for (const DBAchievement& goal : all) {
        const Row row(faults, "Achievement", goal.Index);
        ExpectText(row, ContentsIndex::Achievement, goal.Index);
        ExpectText(row, ContentsIndex::AchievementExplain, goal.Index);
        const bool daily = goal.SubType == AchievementSubType::Daily;
        row.Expect(goal.Type != AchievementType::DayDungeon && goal.Type != AchievementType::Pvp &&
                       !(daily && goal.Type == AchievementType::StageClear),
                   "the game never counts towards this goal");
        if (goal.Index == 1)
            row.Expect(daily && goal.Type == AchievementType::DailyAllClear && goal.Count == dailyGoals,
                       "this must be the all-clear of the {} daily goals", dailyGoals);
        if (goal.Index == 8)
            row.Expect(daily && goal.Type == AchievementType::WatchAD, "this must be the daily WatchAD goal");
        // Daily goals stand alone, while the others form chains by key. If AchievementCount is 10,
        // goal 27 needs a goal 28 of the same Type, and goal 30 may be the last.
        if (!daily && goal.Index % Constant::AchievementCount != 0) {
            const DBAchievement* next = DBMgr::Get<DBAchievement>(goal.Index + 1);
            row.Expect(next && next->Type == goal.Type, "a chain must go on to a multiple of ten");
        }
    }
    // The tests for 1 and 8 in the loop say nothing when those rows are absent, so their presence
    // is asked for here.
    for (const int key : {1, 8})
        ExpectRows<DBAchievement>(faults, "Achievement", key, key);
}

// Returns pointers to the rows in list order, which stay good as long as the list is not changed.
// An unknown group gives an empty result.
std::vector<const DBGacha*> Group(GachaType type, int group) {
    std::vector<const DBGacha*> rows;
    for (const DBGacha& prize : DBMgr::GachaList())
        if (prize.Type == type && prize.Group == group)
            rows.push_back(&prize);
    return rows;
}

void ExpectGroup(const Row& row, GachaType type, int group) {
    row.Expect(!Group(type, group).empty(), "there is no {} group {}", NameOf(type), group);
}

/// The grades of the soldiers or items that a row can lead to.
std::set<int> GradesOf(const DBGacha& prize) {
    std::set<int> grades;
    // A BoxGacha row names an ItemGacha group, so the grades come from the items of that inner
    // group. Any other row is read as leading to a unit, which suits the SoldierGacha rows that
    // CheckPrintedGrades passes. Keys without a row are skipped here, as CheckDraws reports them.
    if (prize.Type == GachaType::BoxGacha) {
        for (const DBGacha* inner : Group(GachaType::ItemGacha, prize.ValueIndex))
            if (const auto* item = DBMgr::Get<DBItem>(inner->ValueIndex))
                grades.insert(item->Rank);
    } else if (const auto* soldier = DBMgr::Get<DBSoldier>(prize.ValueIndex)) {
        grades.insert(soldier->Rank);
    }
    return grades;
}

// Pools the grades of a group's rows and compares the lowest and the highest with the printed
// pair. A gap in between passes: 3, 5 and 6 satisfy 3 to 6. A group without grades is passed over,
// since an empty set has no ends to read.
void CheckPrintedGrades(Faults& faults, GachaType type, const std::map<int, Grades>& printed) {
    for (const auto& [group, range] : printed) {
        const std::vector<const DBGacha*> rows = Group(type, group);
        std::set<int> grades;
        for (const DBGacha* prize : rows)
            grades.merge(GradesOf(*prize));
        if (!grades.empty())
            Row(faults, "Gacha", rows.front()->Index)
                .Expect(Grades(*grades.begin(), *grades.rbegin()) == range,
                        "the screens promise grades {} to {} for this group", range.first, range.second);
    }
}

// Percent holds running thresholds, not shares: 20, 50 and 100 in one group leave shares of 20, 30
// and 50. Each row must therefore lie above the one before it in its group, and the last must be
// exactly MaxRatio.
void CheckDraws(Faults& faults) {
    std::map<std::pair<GachaType, int>, const DBGacha*> lastOfGroup;
    for (const DBGacha& prize : DBMgr::GachaList()) {
        const Row row(faults, "Gacha", prize.Index);
        // A reference into the map, null until the group's first row has been seen; that row is
        // compared with 0. Keying by type and group lets the groups be interleaved in the list.
        const DBGacha*& last = lastOfGroup[{prize.Type, prize.Group}];
        row.Expect(prize.Percent > (last ? last->Percent : 0), "this row can never be drawn");
        last = &prize;
        if (prize.Type == GachaType::SoldierGacha)
            row.Refers<DBSoldier>("soldier", prize.ValueIndex);
        if (prize.Type == GachaType::ItemGacha)
            row.Refers<DBItem>("item", prize.ValueIndex);
        if (prize.Type == GachaType::BoxGacha)
            ExpectGroup(row, GachaType::ItemGacha, prize.ValueIndex);
        // A ValueIndex of 0 is let through without a box.
        if (prize.Type == GachaType::StageGacha && prize.ValueIndex != 0)
            row.Refers<DBBox>("box", prize.ValueIndex);
    }
    for (const auto& [group, last] : lastOfGroup)
        Row(faults, "Gacha", last->Index)
            .Expect(last->Percent == Constant::MaxRatio, "the group ends at {}", last->Percent);

    // A missing group has no row of its own to report, so the fault is put on the key one past the
    // end: 301 for a list of 300.
    const Row end(faults, "Gacha", static_cast<int>(DBMgr::GachaList().size()) + 1);
    ExpectGroup(end, GachaType::StageGacha, 1);
    for (const int group :
         {1, 3, 4, 5, Constant::GachaNum_SoldierBuyList_UseCarat, Constant::GachaNum_TimeFreeSoldier})
        ExpectGroup(end, GachaType::SoldierGacha, group);
    for (const int group : {301, 302, 303})
        ExpectGroup(end, GachaType::BoxGacha, group);
    CheckPrintedGrades(faults, GachaType::SoldierGacha, SoldierGrades);
    CheckPrintedGrades(faults, GachaType::BoxGacha, ItemGrades);
}

void CheckRewards(Faults& faults) {
    ExpectRows<DBBox>(faults, "Box", TimedBox, TimedBox);
    for (const DBBox& box : DBMgr::GetAll<DBBox>()) {
        const Row row(faults, "Box", box.Index);
        ExpectText(row, ContentsIndex::Box, box.Index);
        row.Expect(box.MinHonor <= box.MaxHonor && box.MinCarat <= box.MaxCarat, "a range runs backwards");
        if (box.Index != TimedBox)
            ExpectGroup(row, GachaType::BoxGacha, box.Index);
    }

    // The dungeon tab words the reward by the element, whatever is paid.
    const std::map<DungeonType, DungeonRewardType> promised{{DungeonType::Earth, DungeonRewardType::Gold},
                                                            {DungeonType::Grass, DungeonRewardType::Honor},
                                                            {DungeonType::Ice, DungeonRewardType::Carat},
                                                            {DungeonType::Fire, DungeonRewardType::Item}};
    for (const DBDungeon& dungeon : DBMgr::GetAll<DBDungeon>()) {
        const Row row(faults, "Dungeon", dungeon.Index);
        ExpectText(row, DungeonNames + dungeon.Index);
        for (const int key : dungeon.Soldier)
            row.Refers<DBSoldier>("soldier", key);
        row.Expect(dungeon.Level >= 1 && dungeon.Level <= Constant::MaxSoldierLevel,
                   "no soldier has this level");
        // contains is asked first because at throws for a type that is not in the map.
        row.Expect(promised.contains(dungeon.Type) && promised.at(dungeon.Type) == dungeon.D_RewardType,
                   "the element promises another reward");
        // For an Item reward RewardMaxValue is the number of a BoxGacha group, not an amount. For
        // the others the two ends must differ, while the box ranges above may have equal ends: 5
        // to 5 counts as empty here.
        if (dungeon.D_RewardType == DungeonRewardType::Item)
            ExpectGroup(row, GachaType::BoxGacha, dungeon.RewardMaxValue);
        else
            row.Expect(dungeon.RewardMinValue < dungeon.RewardMaxValue, "the range of the reward is empty");
    }
}

} // namespace

Faults CheckTables() {
    Faults faults;
    CheckQuests(faults);
    CheckUnits(faults);
    CheckSkills(faults);
    CheckAchievements(faults);
    CheckDraws(faults);
    CheckRewards(faults);
    return faults;
}

} // namespace ruvenhall
