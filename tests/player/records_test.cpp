/*
 * Checks figures derived from a player's records: quest gold and times, prices, growth values and
 * battle status. Most tests set levels, counts or flags on the fixture's player and then call the
 * calculation, which works from the state at that moment, so changes inside a test add up from one
 * expectation to the next. Others build a lone cell record, where a design row and a level are
 * enough. The expected numbers rest on the small design tables behind RulesFixture and move when
 * those tables change.
 */
#include "player/arithmetic.h"
#include "rules_fixture.h"

namespace ruvenhall {
namespace {

using Records = RulesFixture;
using enum SkillType;

TEST_F(Records, NewPlayerStartsWithTheFirstSquadAndIsSavedAtOnce) {
    EXPECT_EQ(player.m_Gold, 2000);
    EXPECT_EQ(player.m_Honor_New, 1000);
    EXPECT_EQ(player.ContentStr("MultyUser"), "24,0|69,0|73,0|79,0|");
    EXPECT_EQ(player.SoldierBuy.size(), 5U);
    ASSERT_EQ(player.SoldierTeam.size(), 1U);
    EXPECT_TRUE(player.SoldierTeam[0]->Explan);
    EXPECT_EQ(Util::FileToByteArray("UserData"), Snapshot());

    // Gold is moved off its starting 2000 first, so that a second creation which reset it would
    // show. The call has to return false and leave the 5 alone.
    player.m_Gold = 5;
    EXPECT_FALSE(player.CreateDefaultData());
    EXPECT_EQ(player.m_Gold, 5);
}

TEST_F(Records, CollectionListsOwnableSoldiersBestFirstInRowsOfSix) {
    std::vector<std::vector<int>> rows;
    for (const auto& row : player.CollectionSoldier) {
        rows.emplace_back();
        for (const IDB* design : row->DB)
            rows.back().push_back(static_cast<const DBSoldier*>(design)->Index);
    }
    EXPECT_THAT(rows, ElementsAre(ElementsAre(6, 5, 4, 3, 2, 1), ElementsAre(7, 8, 11, 12, 13, 14),
                                  ElementsAre(15, 24, 69, 73, 79)));
}

TEST_F(Records, QuestGoldAddsAttributesItemsAndRevivals) {
    QuestCellData& quest = *player.Quest[0];
    quest.UpgradeLevel = 10;
    EXPECT_EQ(quest.CalcGetGold(), 200);

    AttributeOf(Increase_QuestGold)->Level = 20;
    GiveItem(3, 2);
    GiveItem(5);
    player.m_RevivalCount = 3;
    // 900 is 4.5 times the plain 200, and the 20'300 below is 101.5 times. Both fit bonuses summed
    // before one multiplication, with a revival worth one whole base amount and counted up to 100:
    // 1 + 3 + 0.5 and 1 + 100 + 0.5.
    EXPECT_EQ(quest.CalcGetGold(), 900);
    player.m_RevivalCount = 250;
    EXPECT_EQ(quest.CalcGetGold(), 20'300);
}

TEST_F(Records, DiscountsDivideByWholePercentAndStopAtOne) {
    const QuestCellData& quest = *player.Quest[0];
    AttributeOf(Decrease_QuestOpenGold)->Level = 1;
    // A discount of 33 percent divides by 1.33 instead of taking a third off, and 100'000 / 133 is
    // cut to 751. Dividing keeps a large discount from reaching zero or below by itself; what is
    // then cut to 0 is raised to 1.
    EXPECT_EQ(quest.CalcOpenGold(), 1000 * 100 / 133);
    AttributeOf(Decrease_QuestUpgradeGold)->Level = 25;
    EXPECT_EQ(player.Quest[1]->CalcUpgradeGold(), 400);
    EXPECT_EQ(quest.CalcUpgradeGold(), 1);
    AttributeOf(Decrease_SoldierLevelup)->Level = 100;
    EXPECT_EQ(player.Soldier[0]->CalcLevelUpPrice(90), 45);

    // The base time is 10 seconds. A bonus of 50 gives 1000 / 150, cut to 6; a bonus of 1000 gives
    // 1000 / 1100, cut to 0 and raised to the minimum of one second.
    for (const auto& [bonus, seconds] : {std::pair{0, 10}, {50, 6}, {1000, 1}}) {
        AttributeOf(Decrease_QuestTime)->Level = bonus;
        EXPECT_EQ(quest.CalcEndTime(), seconds) << bonus;
    }
}

TEST(PercentFactor, StaysExactForHugeBonuses) {
    EXPECT_EQ(PercentFactor(9'999'900), 10'000'000);
    // The sum is far beyond 64 bits, hence BigInteger. The 100 that the factor adds to the
    // percentage is lost in the float's rounding, so exactly 100 times 2^70 is expected.
    EXPECT_EQ(PercentFactor(100 * 0x1p70f), BigInteger("118059162071741130342400"));
}

TEST_F(Records, AllQuestGoldScalesOpenedQuestsByWholeFactors) {
    // The quests take 10, 30, 45, 60 and 0 seconds.
    const std::array totals{300, 1300, 11'300, 61'300, 61'300};
    // Closed quests contribute nothing. The loop leaves opened quests open, so its totals are
    // running sums with steps of 300, 1000, 10'000, 50'000 and 0; the last step covers the quest
    // of 0 seconds, whose time cannot serve as a divisor.
    EXPECT_EQ(player.AllQuestGold(), 0);
    for (std::size_t i = 0; i < totals.size(); ++i) {
        player.Quest[i]->Use = 1;
        EXPECT_EQ(player.AllQuestGold(), totals[i]) << i;
    }
}

TEST_F(Records, ItemPrices) {
    struct Case {
        int rank, level, count, sale, levelUp, copies, soulStones;
    };
    // A spare copy sells for 300 times the rank. At Count 0 the levels are paid for too, which
    // lifts rank 2, level 3 from 600 to 6600. The copies needed follow the level up to 10, and the
    // honor price stops at INT_MAX instead of wrapping.
    for (const Case& c : {Case{1, 1, 0, 300, 500, 1, 10},
                          {2, 3, 0, 6600, 8000, 3, 20},
                          {2, 3, 1, 600, 8000, 3, 20},
                          {3, 5, 1, 900, 49'500, 5, 30},
                          {7, 12, 1, 2100, 1'641'500, 10, 0},
                          {6, 500, 1, 1800, INT_MAX, 10, 1500}}) {
        const DBItem design{.Rank = c.rank};
        ItemCellData item(&design);
        item.Level = c.level;
        item.Count = c.count;
        EXPECT_EQ(std::tuple(item.CellPrice(), item.HonorLevelUpPrice(), item.NeedLevelUpItemCount(),
                             item.BuySoulStonePrice()),
                  std::tuple(c.sale, c.levelUp, c.copies, c.soulStones));
    }
}

TEST_F(Records, AttributePrices) {
    const std::map<SkillType, std::vector<int>> prices{{Increase_Attack_All, {100, 200, 400, 700, 1100}},
                                                       {Decrease_QuestTime, {50, 60, 70}},
                                                       {Decrease_SoldierLevelup, {50, 60, 70}},
                                                       {Increase_Skill_Power, {50, 50, 50}}};
    for (const auto& [type, byLevel] : prices)
        for (int level = 0; level < std::ssize(byLevel); ++level)
            EXPECT_EQ(AttributeCellData(AttributeOf(type)->DB, level).UpgradePrice(), byLevel[level]);
}

TEST_F(Records, SoldierGrowthFigures) {
    struct Case {
        int rank, enchant, stars, effectiveLevel, enchantPrice, upgradePrice;
    };
    // The soldiers are at level 10 and an enchant is worth 3 levels, so five give 10 + 15 = 25.
    // Stars multiply the enchants by stars + 1 and add 200 each: two stars give 10 + 45 + 400 =
    // 455. Eleven stars still add 2200, but the multiplier and both prices fall back to those of
    // no stars.
    for (const Case& c : {Case{1, 5, 0, 25, 125, 500},
                          {3, 1, 0, 13, 420, 2000},
                          {4, 1, 0, 13, 1200, 5000},
                          {5, 1, 0, 13, 2800, 10'000},
                          {6, 5, 0, 25, 24'000, 30'000},
                          {6, 5, 2, 455, 90'000, 75'000},
                          {6, 10, 6, 1420, 525'000, 175'000},
                          {6, 5, 11, 2225, 24'000, 30'000}}) {
        SoldierCellData soldier(DBMgr::Get<DBSoldier>(c.rank), 10);
        soldier.Enchant = c.enchant;
        soldier.Transcend = c.stars;
        EXPECT_EQ(std::tuple(soldier.EffectiveLevel(), soldier.EnchantPrice(), soldier.UpgradePrice()),
                  std::tuple(c.effectiveLevel, c.enchantPrice, c.upgradePrice));
    }
}

TEST_F(Records, TranscendTexts) {
    const std::vector<std::tuple<SkillType, int, std::string>> cases{
        {Increase_Attack_All, 1, "[A5FF2A]+6%"},
        {Increase_HP_Me, 10, "[A5FF2A]+60%"},
        {Decrease_Damage_All, 3, "[A5FF2A]+13.5%"},
        {Increase_Critical_All, 3, "[A5FF2A]+0.9%"},
        {Increase_SkillInvoke_Me, 5, "[A5FF2A]+3%"},
        {Increase_Attack_All, 0, ""},
        {Increase_Attack_All, 11, ""},
        {Heal_One, 3, ""}};
    for (const auto& [type, stars, text] : cases) {
        SoldierCellData soldier;
        soldier.Transcend = stars;
        EXPECT_EQ(soldier.TranscendShowData(type), text);
    }
}

TEST_F(Records, StatusFollowsTheLevelTableThroughSinglePrecisionAndUpToItsCap) {
    // At 100 attack per level, level 30'000 would reach 3'000'000. The expected 2'700'000 is what
    // 27'000 levels give at that rate.
    for (const auto& [level, attack] : {std::pair{1, 100}, {2, 104}, {100, 10'000}, {30'000, 2'700'000}}) {
        player.Soldier[0]->Level = level;
        const auto status = player.Soldier[0]->Status();
        EXPECT_EQ(status.Attack_Default, attack);
        EXPECT_EQ(status.Attack_Plus, attack / 10);
        EXPECT_EQ(status.Hp, attack * 10);
    }
}

TEST_F(Records, AttackBoostDoublesAtEverySource) {
    GiveSoldier(7);
    AttributeOf(Increase_Attack_All)->Level = 1;
    GiveItem(1);
    EXPECT_EQ(player.Soldier[0]->Status().Attack, 100 + 10 + 30);
    // The flag leaves the 100 and the 10 alone and raises the bonus part from 30 to 140. It stays
    // on for the checks below, so the enemy's bare 110 also shows that the player's boost does not
    // reach it.
    player.AtkUp_Skill_Use = true;
    EXPECT_EQ(player.Soldier[0]->Status().Attack, 100 + 10 + 140);

    // A base has the squad's passives only, and an enemy not even those.
    EXPECT_EQ(SoldierCellData(DBMgr::Get<DBSoldier>(999)).Status().Attack, 100 + 10 + 20);
    EXPECT_EQ(SoldierCellData(DBMgr::Get<DBSoldier>(1), 1, ObjectTeam::Enemy).Status().Attack, 100 + 10);
}

TEST_F(Records, StatusReadsTheLevelTablesOnlyForTheEffectsThatGrowByThem) {
    // The final line break of each table gives these levels a row without a number.
    AttributeOf(Increase_QuestGold)->Level = 2;
    GiveItem(4, 3);
    EXPECT_EQ(player.Soldier[0]->Status().MoveSpeedPercent, 70);
}

TEST_F(Records, OwnPassivesReachEveryRecordOfTheKindAndItemsReachAll) {
    GiveSoldier(7);
    GiveSoldier(8);
    GiveItem(2);
    GiveItem(4);
    // This record is built from the design and never joins the player, yet it gets soldier 8's own
    // passives because one of that kind is owned. Compared with the squad soldier below it has 500
    // more Hp and 2.5 more Critical.
    const auto offer = SoldierCellData(DBMgr::Get<DBSoldier>(8)).Status();
    EXPECT_EQ(offer.Hp, 1520);
    EXPECT_EQ(offer.Critical, 7.5f);

    const auto other = player.Soldier[0]->Status();
    EXPECT_EQ(other.Hp, 1020);
    EXPECT_EQ(other.Critical, 5);
    EXPECT_EQ(other.MoveSpeed, 3);
    EXPECT_EQ(other.HealRecovery, 7);
    player.Soldier[0]->Transcend = 7;
    EXPECT_EQ(player.Soldier[0]->Status().HealRecovery, 37);
}

} // namespace
} // namespace ruvenhall
