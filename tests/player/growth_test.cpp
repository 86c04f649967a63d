/*
 * Checks how soldiers, items and attributes are gained, raised, moved and sold, and what that
 * costs. A test gives the player a cell, calls a rule, and compares the cell, the balances and the
 * calls that reached the ports. The last recorded call tells why a rule refused, while Take is
 * used where the whole sequence matters. Both suite names stand for the same fixture, so they only
 * group the tests.
 */
#include "rules_fixture.h"

namespace ruvenhall {
namespace {

using Soldiers = RulesFixture;
using Items = RulesFixture;

TEST_F(Soldiers, SellingTakesSpareCopiesFirstAndNeverPaysTwice) {
    const auto soldier = GiveSoldier(3);
    // HaveSoldier counts the copies beyond the first, so 1 means two are owned: the first sale
    // takes the spare and the second removes the soldier.
    soldier->HaveSoldier = 1;
    EXPECT_TRUE(player.SoldierSell(soldier));
    EXPECT_TRUE(player.FindSoldier(3));
    EXPECT_TRUE(player.SoldierSell(soldier));
    EXPECT_FALSE(player.FindSoldier(3));

    // The pointer outlives the soldier's place in the player's lists, so the rule has to notice
    // that it is no longer owned.
    EXPECT_FALSE(player.SoldierSell(soldier));
    EXPECT_EQ(ports.calls.back(), Toast("1000000820"));
    EXPECT_EQ(player.m_Honor_New, 11'000);
}

TEST_F(Soldiers, SquadKeepsBetweenOneAndEight) {
    FillSquad();
    const auto ninth = GiveSoldier(1);
    EXPECT_EQ(ninth->ScrollType, SoldierScrollType::SoldierStorage);
    EXPECT_FALSE(player.SoldierChange(ninth));
    EXPECT_THAT(ports.Take(), ElementsAre(Toast("1000000037")));

    // SoldierChange moves a soldier between squad and storage and returns false when it may not.
    // The loop therefore ends with one member left.
    while (player.SoldierChange(player.Soldier.front())) {
    }
    EXPECT_EQ(ports.calls.back(), Toast("1000000035"));
    EXPECT_FALSE(player.SoldierSell(player.Soldier.front()));
    EXPECT_EQ(player.Soldier.size(), 1U);

    // A kind that is owned in storage stays there, though the squad has room.
    EXPECT_EQ(GiveSoldier(1)->HaveSoldier, 1);
    EXPECT_TRUE(player.SoldierChange(ninth));
    EXPECT_EQ(player.Soldier.back(), ninth);
    EXPECT_EQ(ninth->ScrollType, SoldierScrollType::Soldier);
    // Soldier is the squad and SoldierTeam the storage; a soldier that moves must leave the list
    // it came from.
    EXPECT_FALSE(Contains(player.SoldierTeam, ninth));
}

TEST_F(Soldiers, EnchantStopsAtAShortBalanceAndAtTheCap) {
    const auto soldier = GiveSoldier(6);
    soldier->Enchant = 98;
    soldier->Transcend = 2;
    // A short balance still returns true and only shows a toast; false is kept for the cap.
    EXPECT_TRUE(player.SoldierEnchant(soldier));
    EXPECT_THAT(ports.Take(), ElementsAre(Toast("1000000014")));

    player.m_Honor_New = soldier->EnchantPrice();
    EXPECT_TRUE(player.SoldierEnchant(soldier));
    // Honor is 0 by now as well, yet the answer is false, so the cap is checked before the
    // balance.
    EXPECT_FALSE(player.SoldierEnchant(soldier));
    EXPECT_THAT(ports.Take(), ElementsAre("ShowBalance 2 0", "RefreshSoldierDetail",
                                          Toast("1000000808") + "[92FF92FF] +99", "LogSoldierEnchant 6_2"));
}

TEST_F(Soldiers, GradeUpTurnsTwoCopiesIntoOneOfTheNextGrade) {
    const auto soldier = GiveSoldier(1);
    soldier->HaveSoldier = 3;
    soldier->Level = soldier->Enchant = 99;
    EXPECT_TRUE(player.SoldierGradeUp(soldier));
    // Three spares make four copies. Two are used up, which leaves one spare, and what remains
    // starts again at level 1 without enchant.
    EXPECT_EQ(std::tuple(soldier->HaveSoldier, soldier->Level, soldier->Enchant), std::tuple(1, 1, 0));

    ports.Take();
    EXPECT_TRUE(player.SoldierGradeUp(soldier));
    EXPECT_FALSE(player.FindSoldier(1));
    // Each of the two upgrades gave one copy of soldier 2: the first created it, the second became
    // its spare.
    EXPECT_EQ(player.FindSoldier(2)->HaveSoldier, 1);
    EXPECT_THAT(ports.Take(), ElementsAre("ShowBalance 2 0", "OpenSoldierDetail", "RevealSoldier true false",
                                          "CloseSoldierRankPopup", "HideSoldierDetailModel",
                                          "RebuildSoldierTab", "CloseConfirmation"));
}

TEST_F(Soldiers, GradingUpTheOnlySquadMemberKeepsTheSquadManned) {
    const auto next = GiveSoldier(2);
    const auto soldier = GiveSoldier(1);
    // Leaves soldier alone in the squad and next in storage, from where it must step in when
    // soldier is used up.
    while (player.SoldierChange(player.Soldier.front())) {
    }
    soldier->HaveSoldier = 1;
    EXPECT_TRUE(player.SoldierGradeUp(soldier));
    EXPECT_THAT(player.Soldier, ElementsAre(next));
    EXPECT_FALSE(Contains(player.SoldierTeam, next));
}

TEST_F(Soldiers, ImpossibleUpgradesChangeNothing) {
    const auto dear = GiveSoldier(5);
    const auto lastGrade = player.Soldier[0];
    const auto stranger = std::make_shared<SoldierCellData>(DBMgr::Get<DBSoldier>(1));
    // All three have copies to spare, so a lack of copies is not what stops them. The stranger was
    // built here and is not in the player's lists.
    dear->HaveSoldier = lastGrade->HaveSoldier = stranger->HaveSoldier = 3;
    lastGrade->Transcend = 10;
    const auto before = Snapshot();
    for (const auto& soldier : {dear, lastGrade, stranger}) {
        EXPECT_FALSE(player.SoldierGradeUp(soldier));
        player.SoldierRankUp(soldier);
    }
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(ports.Count("CloseConfirmation"), 4);
}

TEST_F(Soldiers, RankUpTradesACopyAndTheEnchantForAStar) {
    const auto soldier = GiveSoldier(6);
    soldier->Level = soldier->Enchant = 99;
    soldier->HaveSoldier = 1;
    player.m_Honor_New = 30'000;
    // Takes the 30,000 honor, the spare copy and the enchant, and adds one star; the level stays
    // at 99.
    player.SoldierRankUp(soldier);
    EXPECT_EQ(std::tuple(soldier->Level, soldier->Enchant, soldier->Transcend, soldier->HaveSoldier,
                         player.m_Honor_New),
              std::tuple(99, 0, 1, 0, 0));
}

TEST_F(Soldiers, BuyingGrantsOnlyWhenPaid) {
    FillSquad();
    const auto offer = player.SoldierBuy[0];
    player.m_Honor_New = 0;
    player.SoldierBuyGo(offer);
    player.SoldierBuyGoCollection(offer);
    EXPECT_FALSE(offer->SoldOut);
    EXPECT_FALSE(player.FindSoldier(offer->DB->Index));

    player.m_Honor_New = offer->DB->BuyHonorPrice();
    player.m_SoulStone_New = offer->DB->BuySoulStonePrice();
    player.SoldierBuyGo(offer);
    player.SoldierBuyGoCollection(offer);
    EXPECT_TRUE(offer->SoldOut);
    // The first purchase creates the soldier, in storage because the squad is full, and the second
    // adds a spare. The offer being sold out does not stop the second way of buying.
    EXPECT_EQ(player.SoldierTeam.back()->HaveSoldier, 1);
    EXPECT_EQ(ports.Count(Toast("1000000034")), 1);
    EXPECT_EQ(AchievementOf(51)->Condition, 2);
    EXPECT_EQ(player.m_Honor_New + player.m_SoulStone_New, 0);
}

TEST_F(Soldiers, PaidRefillLeavesTheWaitAlone) {
    const auto old = player.SoldierBuy;
    EXPECT_FALSE(player.BuySoldierRefill());
    EXPECT_EQ(player.SoldierBuy, old);
    player.m_Carat_New = 100;
    EXPECT_TRUE(player.BuySoldierRefill());
    // The lists hold pointers, so this sees new offers even if the same kinds were drawn again.
    EXPECT_NE(player.SoldierBuy, old);
    EXPECT_EQ(player.m_Carat_New, 0);
    EXPECT_EQ(player.m_SoldierChangeTime, player.GameTime);
}

TEST_F(Items, LastCopyAlsoPaysForItsLevelsAndIsSoldOnce) {
    const auto item = GiveItem(2, 3, 1);
    // Starting from 1000, the spare brings 600 and the last copy 6600, since it also pays for the
    // levels. The third sale finds nothing to sell.
    for (const int honor : {1600, 8200, 8200}) {
        player.ItemSell(item);
        EXPECT_EQ(player.m_Honor_New, honor);
    }
    EXPECT_THAT(player.Item, IsEmpty());
}

TEST_F(Items, LevelUpNeedsCopiesRoomAndHonor) {
    const auto item = GiveItem(1, 12, 9);
    const auto refusal = [&] { return player.ItemLevelUp(item, GoodsType::Honor) ? "" : ports.calls.back(); };
    EXPECT_EQ(refusal(), Toast("1000000807"));
    item->Count = 21;
    EXPECT_EQ(refusal(), Toast("1000000014"));
    player.m_Honor_New = 33'500;
    // True, but nothing is raised: the item ends just one level higher, and that level is paid
    // with honor below.
    EXPECT_TRUE(player.ItemLevelUp(item, GoodsType::Carat));
    EXPECT_EQ(refusal(), "");
    EXPECT_EQ(refusal(), Toast("1000000148"));
    // The one rise took ten copies, 21 to 11, and all 33,500 honor. Level 13 is the cap, reported
    // although honor is also gone.
    EXPECT_EQ(std::tuple(item->Level, item->Count, player.m_Honor_New), std::tuple(13, 11, 0));
}

TEST_F(Items, NewKindRebuildsTheListAndACopyOnlyRefreshesIt) {
    ports.tab = ContentsState::Item;
    player.AddEquip(1);
    player.AddEquip(1);
    EXPECT_FALSE(player.AddEquip(555));
    EXPECT_THAT(ports.Take(),
                ElementsAre("RebuildItemList", "RefreshItemBadge", "RefreshItemRows", "RefreshItemBadge"));

    // A cell of its own, not the player's, so the purchase has to find the owned item by kind. The
    // first costs 10 of 19 soul stones; the 9 left do not pay for another.
    const auto shown = std::make_shared<ItemCellData>(DBMgr::Get<DBItem>(1));
    player.m_SoulStone_New = 19;
    player.ItemBuyGoCollection(shown);
    player.ItemBuyGoCollection(shown);
    ASSERT_EQ(player.Item.size(), 1U);
    EXPECT_EQ(std::tuple(player.Item[0]->Count, player.m_SoulStone_New), std::tuple(2, 9));
}

TEST_F(Items, AttributeRisesUntilTheBalanceOrItsHighestLevelStopsIt) {
    const auto attack = AttributeOf(SkillType::Increase_Attack_All);
    while (player.UpgradeAttribute(attack)) {
    }
    // The next level costs more than the 300 left.
    EXPECT_EQ(std::tuple(attack->Level, player.m_Honor_New), std::tuple(3, 300));
    player.m_Honor_New = 1800;
    while (player.UpgradeAttribute(attack)) {
    }
    EXPECT_EQ(attack->Level, 5);
    EXPECT_EQ(ports.calls.back(), Toast("1000000148"));
}

} // namespace
} // namespace ruvenhall
