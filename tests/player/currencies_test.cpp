/*
 * Checks how balances are spent, gained, capped and written as text. SetGold handles gold and
 * SetGoods the other currencies, and both report to the recording ports, whose lines show a
 * currency as its number: 1 for gold, 2 for honor, 3 for carat. Take empties the record, so a
 * later comparison sees just the calls made since.
 */
#include "player/balance_text.h"
#include "rules_fixture.h"

namespace ruvenhall {
namespace {

using Currencies = RulesFixture;
using enum GoodsType;
using enum SpendType;

TEST_F(Currencies, SpendsToZeroAndRefusesOneMore) {
    player.m_Gold = player.m_Honor_New = player.m_Carat_New = player.m_SoulStone_New = 70;
    for (const auto& [goods, refusal] : {std::pair{Gold, "1000000013"},
                                         {Honor, "1000000014"},
                                         {Carat, "1000000015"},
                                         {SoulStone, "1000000949"}}) {
        const auto spend = [&, kind = goods](int value) {
            return kind == Gold ? player.SetGold(kind, Minus, value) : player.SetGoods(kind, Minus, value);
        };
        // Cleared in each round, because the round before may have raised it. A refusal must leave
        // it down, and so must spending gold; the other three raise it.
        player.SaveData_Able = false;
        ports.Take();
        EXPECT_FALSE(spend(71));
        EXPECT_THAT(ports.Take(), ElementsAre(Toast(refusal)));
        EXPECT_FALSE(player.SaveData_Able);

        EXPECT_TRUE(spend(70));
        EXPECT_EQ(player.Balance(goods), 0);
        EXPECT_EQ(player.SaveData_Able, goods != Gold);
    }
}

TEST_F(Currencies, EachOperationIgnoresTheOthersKinds) {
    const auto before = Snapshot();
    // True does not mean that anything was paid: a kind that belongs to the other method is passed
    // over with true.
    EXPECT_TRUE(player.SetGoods(Gold, Plus, 5));
    EXPECT_TRUE(player.SetGoods(GoodsType::None, Minus, 5));
    EXPECT_TRUE(player.SetGold(Honor, Plus, 5));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(player.SaveData_Able);
}

TEST_F(Currencies, GoldBoostDoublesTheGainAndItsLabel) {
    player.GoldUp_Skill_Use = true;
    // The 50 is doubled before it is added and shown: 2000 + 100 = 2100, written as 2.1a.
    player.SetGold(Gold, Plus, 50);
    EXPECT_EQ(player.m_Gold, 2100);
    EXPECT_THAT(ports.Take(), ElementsAre("ShowGain 1 100", "ShowBalance 1 2.1a"));
}

TEST_F(Currencies, OnlyTheNextQuestIsOfferedAsAffordable) {
    ports.tab = ContentsState::Quest;
    player.Quest.resize(3);
    player.Quest[0]->Use = 1;
    player.m_LastOpenQuestIndex = 1;
    // Spending 0 keeps the 2000 gold but still runs the refresh. Quest numbers start at 1, so
    // Quest[0] is quest 1.
    player.SetGold(Gold, Minus, 0);
    EXPECT_THAT(ports.Take(), ElementsAre("ShowBalance 1 2a", "RefreshAutoQuestCover 1",
                                          "RefreshQuestGoldSprites", "RefreshOpenedQuest 1",
                                          "RefreshClosedQuest 2 true", "RefreshClosedQuest 3 false"));
    // Leaves 1499, which no longer pays for quest 2.
    player.SetGold(Gold, Minus, 501);
    EXPECT_EQ(ports.Count("RefreshClosedQuest 2 false"), 1);
}

TEST_F(Currencies, OneHonorGainCountsAtMostFiveMillionTowardsAchievements) {
    player.SetGoods(Honor, Plus, 7'000'000);
    // The cap holds for the achievement alone; the balance and the lifetime report get the full
    // 7,000,000.
    EXPECT_EQ(AchievementOf(31)->Condition, 5'000'000);
    EXPECT_THAT(ports.Take(),
                ElementsAre("ShowBalance 2 7001000", "ReportLifetimeHonor 7000000", "ShowGain 2 7000000"));
}

TEST_F(Currencies, CaratCanBeShownLate) {
    // With both flags off the carat is added, but the achievement does not count it and the label
    // waits for GoodsDirect2.
    player.SetGoods(Carat, Plus, 300, false, false);
    EXPECT_EQ(AchievementOf(41)->Condition, 0);
    EXPECT_THAT(ports.Take(), ElementsAre("RefreshAutoQuestCover 3"));
    player.GoodsDirect2(1);
    EXPECT_THAT(ports.Take(), ElementsAre("ShowBalance 3 300"));
}

TEST_F(Currencies, BalanceTexts) {
    // The decimal is cut, not rounded: 1999 gives 1.9a. Honor keeps its digits up to and including
    // 1,000,000,000.
    const std::vector<std::tuple<GoodsType, int, std::string>> cases{{Gold, 999, "999"},
                                                                     {Gold, 1000, "1a"},
                                                                     {Gold, 1999, "1.9a"},
                                                                     {Gold, 25'400'000, "25.4b"},
                                                                     {Honor, 1'000'000'000, "1000000000"},
                                                                     {Honor, 1'000'000'001, "1c"}};
    for (const auto& [goods, amount, text] : cases)
        EXPECT_EQ(BalanceText(goods, amount), text);

    EngineOptions german = Options();
    german.locale = {"de", "DE"};
    Restart(german);
    EXPECT_EQ(BalanceText(Gold, 1999), "1,9a");
}

} // namespace
} // namespace ruvenhall
