/*
 * Checks what a hit does, from the bare damage formula up to skills that strike, heal or hold
 * whole teams. The formula is tested by itself first; the later tests go through HitPlay with a
 * small cast of units whose hit points are known. Damage is random, so tests that expect exact
 * numbers reseed the shared random source with RigSpread just before the hit. Results are read
 * back from the units' hit points and states and from the floating texts in the object pool.
 */
#include "battle_fixture.h"
#include "foundation/enum_names.h"
#include "widgets/label.h"

#include <set>

namespace ruvenhall {
namespace {

using testing::ElementsAre;

/// Makes the next roll of damage draw this spread, and take it off or add it.
void RigSpread(int percent, bool less) {
    // Tries seeds until one gives the wanted percentage first and the wanted side second, then
    // puts that seed into the shared source. The percentage must lie within 0 to 25, or the search
    // does not end. The seed fixes only the draws that come next, so nothing else may draw from
    // the source before the damage is rolled.
    for (std::uint64_t seed = 0;; ++seed)
        if (RandomSource trial(seed); trial.Next(0, 26) == percent && (trial.Next(0, 2) == 1) == less) {
            Constant::staticRandom.Seed(seed);
            return;
        }
}

TEST(DamageCalc, FollowsItsStepsInOrder) {
    // The rows pin down the rounding. A critical bonus counts as 1 + bonus / 100 rounded to the
    // nearest whole factor: 49 gives 1, 50 gives 2, 150 gives 3. A skill bonus is cut down
    // instead: 99 gives 1, 199 gives 2. In the second row 2000 grows by 10 percent to 2200, and a
    // third of that is 733.
    const struct {
        int attack, multiple, hits, spread;
        bool less, critical;
        int criticalBonus, skillBonus, damage;
    } cases[] = {
        {1000, 2, 3, 10, true, true, 60, 150, 2400}, // 2000, 1800, 600, 1200, 2400
        {1000, 2, 3, 10, false, false, 60, 0, 733},
        {100, 1, 1, 0, true, true, 49, 0, 100},
        {100, 1, 1, 0, true, true, 50, 0, 200},
        {100, 1, 1, 0, true, true, 150, 0, 300},
        {100, 2, 1, 0, true, false, 0, 99, 200},
        {100, 2, 1, 0, true, false, 0, 199, 400},
        {100, 1, 2, 0, true, false, 0, 500, 50}, // No skill bonus on a multiple of 1.
        {100, 0, 1, 25, false, true, 500, 500, 0},
        {5, 2, 3, 0, true, false, 0, 200, 9}, // Divided among the hits before the bonus.
    };
    for (const auto& c : cases) {
        RigSpread(c.spread, c.less);
        BigInteger damage;
        std::string text = "kept";
        BattleMgr::DamageCalc(c.attack, c.multiple, c.hits, c.critical, c.criticalBonus, c.skillBonus, damage,
                              text);
        EXPECT_EQ(damage, c.damage) << "case " << &c - cases;
        // The text is written only for a critical hit; otherwise the caller's own stays.
        EXPECT_EQ(text, c.critical ? "Critical" : "kept");
    }
}

TEST(DamageCalc, SpreadsOverAQuarterEitherWay) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        BigInteger damage;
        std::string text;
        BattleMgr::DamageCalc(100, 1, 1, false, 0, 0, damage, text);
        seen.insert(damage.ToInt());
    }
    // From 100, a spread of 0 to 25 whole percent either way gives 75 to 125, which is 51 values.
    // Each extreme comes up about once in 52 rolls, so 5000 rolls are ample to see both.
    EXPECT_EQ(*seen.begin(), 75);
    EXPECT_EQ(*seen.rbegin(), 125);
    EXPECT_EQ(seen.size(), 51U);
}

/// A caster at 500 of 1000 hit points with an ally at 300, against a target, a bystander and a corpse.
class Hits : public BattleFixture {
protected:
    Hits() {
        // The field has to be emptied first, since that rebuilds the stage and both teams. The
        // order of placing matters too: it sets the order in which HitPoints lists the units, and
        // puts the caster's design first.
        EmptyField();
        caster = Place(ObjectTeam::Player, 400);
        ally = Place(ObjectTeam::Player, 300);
        target = Place(ObjectTeam::Enemy, 450);
        bystander = Place(ObjectTeam::Enemy, 800);
        corpse = Place(ObjectTeam::Enemy, 600);
        caster->SetDamage(500, "");
        ally->SetDamage(700, "");
        Kill(*corpse);
        caster->TargetObjectList = {target};
    }

    /// Lands one of the two hits of a skill, without spread.
    bool Cast(SkillType type, float value) {
        // The skill is the test's own, in the place of the first row of a table that is loaded for each test.
        auto& skill = const_cast<DBSkill&>(*DBMgr::GetAll<DBSkill>().begin());
        skill.Type = type;
        skill.Value = value;
        // The caster was placed first, so the front design is the caster's own.
        designs.front().Skill = {skill.Index};
        designs.front().SkillHitCnt = 2;
        RigSpread(0, true);
        return BattleMgr::HitPlay(ObjectState::Hit, *caster, 1, ObjectState::Skill);
    }

    static std::vector<int> HitPoints(const UnitList& team) {
        std::vector<int> points;
        for (const auto& unit : team)
            points.push_back(unit->HP.ToInt());
        return points;
    }

    static std::vector<std::string> FloatingTexts() {
        std::vector<std::string> texts;
        // The pool's objects stay its children while they are idle, so only the active ones count
        // as texts on show.
        for (const Object* pooled : ObjectPooling::Instance().Owner().Children())
            if (pooled->name.starts_with("Damage") && pooled->ActiveSelf())
                texts.push_back(pooled->Get<Label>().text);
        return texts;
    }

    Handle<FSMObject> caster, ally, target, bystander, corpse;
};

struct SkillCase {
    SkillType type;
    float value;
    /// Of the base, the caster and the ally.
    std::vector<int> allies;
    /// Of the base, the target, the bystander and the corpse.
    std::vector<int> enemies;
    ObjectState targetState = ObjectState::Walk;
    ObjectState bystanderState = ObjectState::Walk;
};

class Skills : public Hits, public testing::WithParamInterface<SkillCase> {};

TEST_P(Skills, ReachWhomTheyShould) {
    const SkillCase& skill = GetParam();
    EXPECT_TRUE(Cast(skill.type, skill.value));
    EXPECT_EQ(HitPoints(player.PlayerTeamObject), skill.allies);
    EXPECT_EQ(HitPoints(player.EnemyTeamObject), skill.enemies);
    EXPECT_EQ(target->ObjState, skill.targetState);
    EXPECT_EQ(bystander->ObjState, skill.bystanderState);
    EXPECT_TRUE(corpse->IsDead());
    if (skill.targetState != ObjectState::Walk) {
        // The hold is timed on the game clock, and the skill's value is its length in seconds.
        EXPECT_EQ(target->DeBuffTime, player.GameTime.AddSeconds(skill.value));
    }
}

// With 100 attack and two hits, a value of 399 is cut to a factor of 3 and lands 300 / 2 = 150,
// while 400 lands 200. Heal_One and Heal_All reckon alike, but Heal_Me restores whole percents of
// the maximum: 25.9 gives 250 of 1000. Holding a whole team leaves its units unhurt and costs the
// base 100.
const SkillCase EveryKind[] = {
    {SkillType::Attack_OneShortDistance, 399, {1000, 500, 300}, {1000, 850, 1000, 0}},
    {SkillType::Attack_OneLongDistance, 400, {1000, 500, 300}, {1000, 800, 1000, 0}},
    {SkillType::Attack_Screen, 300, {1000, 500, 300}, {1000, 850, 850, 0}},
    {SkillType::Attack_StraightLine, 200, {1000, 500, 300}, {1000, 900, 900, 0}},
    {SkillType::Attack_Range, 300, {1000, 500, 300}, {1000, 1000, 1000, 0}},
    {SkillType::Heal_One, 300, {1000, 500, 450}, {1000, 1000, 1000, 0}},
    {SkillType::Heal_All, 300, {1000, 650, 450}, {1000, 1000, 1000, 0}},
    {SkillType::Heal_Me, 25.9f, {1000, 750, 300}, {1000, 1000, 1000, 0}},
    {SkillType::Captivate_One, 2.5f, {1000, 500, 300}, {1000, 1000, 1000, 0}, ObjectState::Captivate},
    {SkillType::Captivate_All,
     200,
     {1000, 500, 300},
     {900, 1000, 1000, 0},
     ObjectState::Captivate,
     ObjectState::Captivate},
    {SkillType::Stun_One, 2.5f, {1000, 500, 300}, {1000, 1000, 1000, 0}, ObjectState::Stun},
    {SkillType::Stun_All, 200, {1000, 500, 300}, {900, 1000, 1000, 0}, ObjectState::Stun, ObjectState::Stun},
};
// The type names each case, so a type may stand in the table only once: gtest wants unique names.
INSTANTIATE_TEST_SUITE_P(Battle, Skills, testing::ValuesIn(EveryKind),
                         [](const auto& each) { return std::string(NameOf(each.param.type)); });

TEST_F(Hits, TheBaseTakesWideAttacksOnlyOnceUndefendedAndDebuffsAsDamage) {
    Kill(*target);
    Kill(*bystander);
    // With no defender left, the screen attack reaches the base for 100 * 2 / 2 = 100.
    Cast(SkillType::Attack_Screen, 200);
    EXPECT_EQ(EnemyBase().HP, 900);

    caster->TargetObjectList = {EnemyBase()};
    // A base cannot be held, so the value works as a damage factor: 100 for the stun and 200 for
    // the captivation bring 900 down to 600.
    Cast(SkillType::Stun_One, 200);
    Cast(SkillType::Captivate_One, 400);
    EXPECT_EQ(EnemyBase().HP, 600);
}

TEST_F(Hits, ADebuffDoesNotRaiseATargetThatFellMeanwhile) {
    Kill(*target);
    Cast(SkillType::Stun_One, 2);
    Cast(SkillType::Captivate_One, 2);
    EXPECT_TRUE(target->IsDead());
}

TEST_F(Hits, HealsTakeEachPatientsOwnBonusAndNoSkillBonus) {
    caster->NowStatus.SkillDamage = 900;
    ally->NowStatus.HealRecovery = 150;
    Cast(SkillType::Heal_All, 200);
    // The heal is worth 100. The caster gets just that in spite of the 900 skill bonus, and the
    // ally's own 150 doubles it to 200.
    EXPECT_THAT(HitPoints(player.PlayerTeamObject), ElementsAre(1000, 600, 500));

    caster->NowStatus.HealRecovery = 100;
    Cast(SkillType::Heal_Me, 30);
    // 30 percent of 1000, doubled by the recovery bonus, is 600. Only 400 of it fits under the
    // maximum, but the text shows the full 600.
    EXPECT_EQ(caster->HP, 1000);
    EXPECT_THAT(FloatingTexts(), ElementsAre("", "", "", "600"));
}

TEST_F(Hits, OnlyACriticalHitIsLabelled) {
    RigSpread(0, true);
    BattleMgr::HitPlay(ObjectState::Hit, *caster, 1, ObjectState::Attack);
    EXPECT_FLOAT_EQ(target->HpPercent(), 0.9f);

    caster->NowStatus.Critical = 101;
    caster->NowStatus.CriticalDamage = 50;
    RigSpread(0, true);
    BattleMgr::HitPlay(ObjectState::Hit, *caster, 1, ObjectState::Attack);
    // The bonus of 50 rounds up to a factor of 2, so 900 loses 200.
    EXPECT_EQ(target->HP, 700);
    // Neither the plain hit nor the fixture's own damage leaves a text on show.
    EXPECT_THAT(FloatingTexts(), ElementsAre("Critical"));
}

TEST_F(Hits, ALateOrGroundlessHitDoesNothing) {
    // An attacker back in Idle still gets true, though the hit does no harm. The other calls get
    // false: for the number 999, for an ally that was given no target, and for a dead caster.
    EXPECT_TRUE(BattleMgr::HitPlay(ObjectState::Hit, *caster, 1, ObjectState::Idle));
    EXPECT_FALSE(BattleMgr::HitPlay(ObjectState::Hit, *caster, 999, ObjectState::Attack));
    EXPECT_FALSE(BattleMgr::HitPlay(ObjectState::Hit, *ally, 1, ObjectState::Attack));
    Kill(*caster);
    EXPECT_FALSE(BattleMgr::HitPlay(ObjectState::Hit, *caster, 1, ObjectState::Attack));
    EXPECT_EQ(target->HP, 1000);
}

} // namespace

} // namespace ruvenhall
