/*
 * Casts the global skill at hand-made enemies and starts the timed boosts, then moves the clock to
 * see what lands and what remains. A cast returns at once whether it will do damage, while its
 * hits arrive later as Advance runs the engine. The tests therefore check the return value, the
 * cool-down and the units' recorded hits separately.
 */
#include "rules_fixture.h"

namespace ruvenhall {
namespace {

class Skills : public RulesFixture {
protected:
    // The returned unit is the one in the enemy team, so a test can change its facts afterwards
    // and the next cast sees them.
    FSMObject& AddEnemy(const BattlePort::UnitFacts& facts) {
        auto& unit = Object::Create("Enemy").Add<FSMObject>();
        unit.facts = facts;
        player.EnemyTeamObject.emplace_back(unit);
        return unit;
    }
};

TEST_F(Skills, DragonHitsEveryLivingEnemyFiveTimes) {
    const FSMObject& living = AddEnemy({});
    const FSMObject& dead = AddEnemy({.isDead = true});
    const FSMObject& base = AddEnemy({.isBase = true, .maxHp = 1'000'000});
    AttributeOf(SkillType::Increase_Skill_Power)->Level = 5;
    AttributeOf(SkillType::Decrease_Skill_Time)->Level = 1;

    // The base's health sets the damage though the base itself is not hit: each of the five hits
    // takes 200,000, a fifth of 1,000,000. The cool-down of 30 seconds drops to 26 because the
    // table's 4.9 counts as 4.
    EXPECT_TRUE(player.SetGlobalSkill(0));
    EXPECT_EQ(player.SkillCoolTime, player.GameTime.AddSeconds(26));
    Advance(1.45f);
    EXPECT_THAT(living.hits, IsEmpty());
    Advance(0.5f);
    EXPECT_EQ(living.hits, std::vector<BigInteger>(5, 200'000));
    EXPECT_EQ(dead.hits.size() + base.hits.size(), 0U);
}

// Three casts that hurt nobody: without enemies, against a base of 9 health, and at power level 6
// where the table's maximum is 5. No time passes between them, so SetGlobalSkill itself does not
// refuse a cast during the cool-down.
TEST_F(Skills, CastWithoutDamageStillCoolsDown) {
    EXPECT_FALSE(player.SetGlobalSkill(0));
    EXPECT_EQ(player.CoolTimeMilSec, 30'000);
    FSMObject& base = AddEnemy({.isBase = true, .maxHp = 9});
    EXPECT_FALSE(player.SetGlobalSkill(0));
    base.facts.maxHp = 1000;
    AttributeOf(SkillType::Increase_Skill_Power)->Level = 6;
    EXPECT_FALSE(player.SetGlobalSkill(0));
    EXPECT_EQ(ports.Count("PlayGlobalSkillEffect"), 3);
}

TEST_F(Skills, HitsUnderWayEndWithTheirBattle) {
    const Handle<FSMObject> removed = AddEnemy({});
    AddEnemy({.isBase = true, .maxHp = 1000});
    player.SetGlobalSkill(0);
    // Lies between 1.45 seconds, when no hit has landed, and 1.95, when all five have, so Reset
    // interrupts the series.
    Advance(1.55f);
    player.Reset();
    const FSMObject& next = AddEnemy({});
    Advance(1);
    EXPECT_FALSE(removed);
    EXPECT_THAT(next.hits, IsEmpty());
}

TEST_F(Skills, RunningBoostCannotBeExtended) {
    EXPECT_TRUE(player.SetGoldUpSkill());
    EXPECT_THAT(ports.Take(),
                ElementsAre("ShowBoostRunning 2", "CloseAdPrompt 2", "LogBoost 2", "RefreshQuestRows"));
    player.SetGameTime(100);
    EXPECT_TRUE(player.SetAtkUpSkill());
    player.SetGameTime(100);
    EXPECT_TRUE(player.SetSpeedUpSkill());
    EXPECT_FALSE(player.SetGoldUpSkill());
    // Each boost starts at 1800 seconds and they run side by side: gold has lost two steps of 100,
    // attack one, speed none. The refused second gold boost leaves 1600 untouched.
    EXPECT_EQ(std::tuple(player.GameSpeedUpTime, player.GameAtkupTime, player.GameGoldUpTime),
              std::tuple(1800, 1700, 1600));
}

} // namespace
} // namespace ruvenhall
