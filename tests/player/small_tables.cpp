/*
 * Provides short CSV tables under the file names the loader asks for, so that tests can state
 * exact results. The rows refer to each other by index, and some point nowhere on purpose. In
 * Gacha the chances of each group add up to 1,000,000, and a BoxGacha value is the group of an
 * ItemGacha draw, so box group 301 leads through 51 to item 2. Tests rely on these numbers, so
 * changing a row can break expectations far away.
 */
#include "rules_fixture.h"

#include <fmt/format.h>

#include <map>

namespace ruvenhall {

namespace {

// Row 5 has a Time of 0, which gives no pass length to divide an absence by; the offline tests
// automate it and expect no gold from it.
constexpr const char* Quests = R"(Index,GetGold,AddGold,OpenGold,UpgradeGold,AutoGold,AutoCash,Time,Icon
1,100,10,1000,1,0,0,10,0
2,1000,0,1500,500,0,0,30,0
3,10000,0,1600,500,0,0,45,0
4,100000,0,9000,500,0,0,60,0
5,1000000,0,9000,500,0,0,0,0
)";

// Many upgrade values carry a fraction to show that it is dropped: 4.9 shortens the skill time by
// 4 seconds, and 2.5 gives 2 more dungeon entries.
constexpr const char* Skills =
    R"(Index,Include,Type,Value,UpgradeValue,Goods,DefaultUpgradePrice,MaxLevel,Icon
1,Attribute,Increase_Attack_All,0,0,Honor,100,5,0
25,Attribute,Increase_BoxOpenInstant,0,100,Carat,50,1,0
26,Attribute,Increase_DungeonCount,0,2.5,Carat,50,9,0
27,Attribute,Increase_Revival_Honor,0,12.9,Honor,50,9,0
28,Attribute,Increase_Get_Quest,0,60.5,Carat,50,9,0
30,Attribute,Decrease_Skill_Time,0,4.9,Carat,50,9,0
31,Attribute,Increase_Skill_Power,0,0,Carat,50,5,0
32,Attribute,Decrease_QuestTime,0,1,Carat,50,9,0
33,Attribute,Increase_QuestGold,0,1,Carat,50,9,0
34,Attribute,Decrease_QuestOpenGold,0,33.3,Carat,50,9,0
35,Attribute,Decrease_QuestUpgradeGold,0,1,Carat,50,9,0
36,Attribute,Decrease_SoldierLevelup,0,1,Carat,50,9,0
101,Item,Increase_Attack_All,0,40,None,0,13,0
102,Item,Increase_HP_All,0,2.9,None,0,13,0
103,Item,Increase_QuestGold,20,5,None,0,13,0
104,Item,Increase_MoveSpeed_All,40,10,None,0,13,0
201,SoldierPassive,Increase_Attack_All,10,0,None,0,0,0
202,SoldierPassive,Increase_HP_Me,50.9,0,None,0,0,0
203,SoldierPassive,Increase_HealRecovery_All,7,0,None,0,0,0
204,SoldierPassive,Increase_Critical_Me,2.5,0,None,0,0,0
)";

// Item 5 names skill 999, which has no row in Skills.
constexpr const char* Items = R"(Index,Rank,SkillIndex,Icon
1,1,101,0
2,2,102,0
3,3,103,0
4,6,104,0
5,1,999,0
)";

// Boxes 1 and 2 have equal minimum and maximum, so their contents are certain; box 101 leaves the
// honor open between 7 and 8.
constexpr const char* Boxes = R"(Index,EndMinute,MinHonor,MaxHonor,MinCarat,MaxCarat,Icon
1,15,20,20,3,3,0
2,30,50,50,5,5,0
101,0,7,8,1,1,0
)";

// Box 2, the soldier group 5 and the item draw 303 have no rows; group 6 names a soldier that does not exist.
constexpr const char* Gacha = R"(Index,Type,Group,ValueIndex,Chance
1,SoldierGacha,1,1,600000
2,SoldierGacha,1,2,300000
3,SoldierGacha,1,4,0
4,SoldierGacha,1,3,100000
5,SoldierGacha,4,2,1000000
6,StageGacha,1,1,1000000
7,SoldierGacha,7,3,1000000
8,BoxGacha,1,50,1000000
9,BoxGacha,301,51,1000000
10,ItemGacha,50,1,1000000
11,ItemGacha,51,2,1000000
12,SoldierGacha,6,777,1000000
)";

// Row 22 stands before 21 although it needs the higher count, so the file order is neither that of
// the index nor that of the goal. The goals of 9,000,000 are far beyond what the tests earn, which
// leaves Condition as a plain counter.
constexpr const char* Achievements = R"(Index,RewardCarat,Type,SubType,Count,Icon
1,100,DailyAllClear,Daily,1,0
2,20,BoxOpen,Daily,3,0
3,20,FreeBoxOpen,Daily,9,0
8,30,WatchAD,Daily,3,0
11,20,StageClear,Normal,10,0
12,20,StageClear,Normal,20,0
13,20,StageClear,Normal,30,0
22,40,BoxOpen,Normal,10,0
21,25,BoxOpen,Normal,5,0
31,10,HonorGet,Normal,9000000,0
41,10,CaratGet,Normal,9000000,0
51,10,SoldierBuy,Normal,9,0
)";

/// Soldiers 1 to 6 are the grades of one line, and 11 to 15 fill the squad. Only 7 and 8 have passive skills.
std::string Soldiers() {
    std::string table =
        "Index,Rank,Type,Attack,Hp,AttackSpeed,MoveSpeed,AttackType,AttackRange,Critical,"
        "RevivalTime,Skill,SkillHitCnt,ObjectSize,ShadowSize,ModelName,Icon,NextIndex\n";
    // Unless told otherwise a soldier gets skill 999, which does not exist and so means no
    // passive, and 0 as the next index, which ends its line.
    const auto add = [&](int index, int rank, int next = 0, const char* skills = "999",
                         const char* type = "All") {
        table += fmt::format("{},{},{},100,1000,1,2,Short,70,5,15,{},1,1,1,model,0,{}\n", index, rank, type,
                             skills, next);
    };
    for (int rank = 1; rank <= 6; ++rank)
        add(rank, rank, rank < 6 ? rank + 1 : 0);
    // A semicolon separates several skills. Soldier 7 has the two whose type ends in All, and
    // soldier 8 the two that end in Me.
    add(7, 1, 0, "201;203");
    add(8, 1, 0, "202;204");
    for (const int index : {11, 12, 13, 14, 15, 24, 69, 73, 79, 1001})
        add(index, 1);
    add(999, 1, 0, "999", "None");
    return table;
}

/// The multiplier is 1 at level 1, 1.05 up to level 99, and the level itself from there on.
std::string Levels() {
    std::string table = "Price,Inc\n1,1\n";
    // There is no index column, so a row's place is its level: row 99 reads 1,1.05 and row 100
    // reads 1,100. The rows have to run up to Max_LimitLevel for every level to find one.
    for (int level = 2; level <= Constant::Max_LimitLevel; ++level)
        table += level < 100 ? "1,1.05\n" : fmt::format("1,{}\n", level);
    return table;
}

} // namespace

// A file without a table here comes back as an empty text rather than as no value.
std::optional<std::string> SmallTable(std::string_view file) {
    // Built on the first call and kept, so Soldiers and Levels run once.
    static const std::map<std::string_view, std::string> tables{
        {"Quest.csv", Quests},
        {"Skill.csv", Skills},
        {"Item.csv", Items},
        {"Box.csv", Boxes},
        {"Gacha.csv", Gacha},
        {"Achievement.csv", Achievements},
        {"Soldier.csv", Soldiers()},
        {"Level.csv", Levels()},
        {"LevelItem.csv", "Inc\n150\n300\n"},
        {"LevelAttribute.csv", "Inc\n10\n"},
    };
    const auto found = tables.find(file);
    return found == tables.end() ? "" : found->second;
}

} // namespace ruvenhall
