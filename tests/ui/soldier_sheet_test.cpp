/*
 * Checks the figures and texts that SoldierSheet derives from a soldier. The design tables are
 * replaced by a few made-up skills with round values, so each expected bonus can be worked out by
 * hand. The soldier points to the fixture's own DBSoldier rather than a row of the tables.
 */
#include "ui/growth/soldier_sheet.h"

#include "support/player_fixture.h"

#include <gmock/gmock.h>

namespace ruvenhall {
namespace {

using testing::EndsWith;

constexpr const char* Skills =
    R"(Index,Include,Type,Value,UpgradeValue,Goods,DefaultUpgradePrice,MaxLevel,Icon
1371,SoldierActive,Attack_OneShortDistance,300,0,None,0,0,7
1013,SoldierPassive,Increase_Attack_All,12.5,0,None,0,0,8
1082,SoldierPassive,Increase_SkillDamage_Me,20,0,None,0,0,9
1122,SoldierPassive,Increase_CriticalDamage_Me,30,0,None,0,0,10
)";

// Stands in for the table files. Levels need one row each up to the limit; all tables but these
// two come out empty.
std::string Table(std::string_view file) {
    if (file != "Level.csv")
        return file == "Skill.csv" ? Skills : "";
    std::string levels = "Price,Inc\n";
    for (int level = 1; level <= Constant::Max_LimitLevel; ++level)
        levels += "1,1\n";
    return levels;
}

class SoldierSheetTest : public PlayerFixture {
protected:
    SoldierSheetTest() : PlayerFixture(Table) {
        kind.Rank = 1;
        kind.Attack = 1000;
        kind.Hp = 50;
        // Skill 404 is not in the table, so it is skipped and 1082 becomes the third known skill.
        kind.Skill = {1371, 404, 1013, 1082, 1122};
        soldier.ScrollType = SoldierScrollType::SoldierCollection;
    }

    DBSoldier kind;
    SoldierCellData soldier{&kind};
};

TEST_F(SoldierSheetTest, TheCollectionAddsUpTheFirstThreeKnownSkillsInWholePercent) {
    const SoldierSheet sheet(soldier);
    // 12.5% is cut to 12% before it is applied to the attack of 1000, so the bonus is 120, not
    // 125. The skill's own text keeps the half.
    EXPECT_EQ(sheet.attack.bonus, "[A5FF2A]+120");
    EXPECT_EQ(sheet.hp.bonus, "");
    // The critical damage of skill 1122 would show here if a fourth known skill were counted.
    EXPECT_EQ(sheet.criticalDamage.value, "[F1D3B8]0%");
    ASSERT_EQ(sheet.skills.size(), 3);
    EXPECT_THAT(sheet.skills[0].text, EndsWith("300% damage [A5FF2A] +20.0%"));
    EXPECT_THAT(sheet.skills[1].text, EndsWith("+12.5%"));
}

TEST_F(SoldierSheetTest, TheSkillChanceShowsNoRoundingNoise) {
    // Each enchant adds 0.05 to a base of 6: 99 of them give 6 + 4.95 = 10.95. The leading space
    // makes the whole number match, so 16% would not pass for 6%.
    for (const auto& [enchant, chance] :
         {std::pair(0, " 6%"), std::pair(1, " 6.05%"), std::pair(99, " 10.95%")}) {
        soldier.Enchant = enchant;
        EXPECT_THAT(SoldierSheet(soldier).skillChance, EndsWith(chance));
    }
}

} // namespace
} // namespace ruvenhall
