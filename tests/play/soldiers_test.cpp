/*
 * Plays the soldier tab: levels, squad and storage, enchanting, selling, upgrades, the soldier
 * shop and the two collections. Scripts go through PlayTab, which opens the tab, or through
 * PlayDetails and PlayShop, which open one more screen on top of it. The tests set up soldiers
 * with Add and OnlySoldier and give a balance that is exactly enough, or one short, so that a
 * wrong price or a second charge shows up. They then compare the printed labels and the player's
 * fields.
 */
#include "foundation/db_mgr.h"
#include "play/play_fixture.h"

namespace ruvenhall {
namespace {

using testing::ElementsAre;

// These are row indexes of DBSoldier, the same numbers that Kinds returns.
constexpr int Swordsman = 24;
constexpr int Goblin = 1;
constexpr int GoblinKing = 66;

/// Plays on the soldier tab. Its scripts are over before the first enemy falls, so no gold comes in.
class SoldiersTest : public PlayFixture {
protected:
    // The line break added at the end lets callers pass a script whose last command has none.
    Answers PlayTab(const std::string& script) {
        return Play("wait 0.1\ntap 'Soldier Sprite'\n" + script + "\n");
    }
    /// Opens the details of the first row before the script.
    Answers PlayDetails(const std::string& script) {
        return PlayTab("tap 'Soldier Cell'\nwait 0.4\n" + script);
    }
    // Expects the buy button on the tab itself, so the script given here starts inside the shop.
    Answers PlayShop(const std::string& script) {
        return PlayTab("tap 'Soldier Buy Sprite'\nwait 0.4\n" + script);
    }

    // Creates a soldier of the given kind and files it by `place`: the squad for Soldier, and the
    // storage list SoldierTeam for any other value. ScrollType is set to match the list. The
    // caller may change the returned soldier before a session. After one, the tests look it up
    // again through Player().
    static SoldierCellData& Add(int kind, SoldierScrollType place) {
        const auto soldier = std::make_shared<SoldierCellData>(DBMgr::Get<DBSoldier>(kind));
        soldier->ScrollType = place;
        (place == SoldierScrollType::Soldier ? Player().Soldier : Player().SoldierTeam).push_back(soldier);
        return *soldier;
    }
    // Empties the squad but leaves the storage alone, so soldiers already stored are still there.
    static SoldierCellData& OnlySoldier(int kind) {
        Player().Soldier.clear();
        return Add(kind, SoldierScrollType::Soldier);
    }
    // Returns the kinds in list order, which lets a test check positions too. Records without a
    // table row are skipped.
    static std::vector<int> Kinds(const RecordList<SoldierCellData>& list) {
        std::vector<int> kinds;
        for (const auto& soldier : list)
            if (soldier->DB)
                kinds.push_back(soldier->DB->Index);
        return kinds;
    }
    /// The list price of the swordsman's levels from `from` up to `to`.
    static BigInteger LevelPrice(int from, int to) {
        BigInteger sum;
        // The row of a level holds the price of leaving it, so `to` itself is not paid for:
        // LevelPrice(1, 2) is one price, that of level 1. Each row has a price for each rank,
        // counted from 0.
        for (int level = from; level < to; ++level)
            sum += DBMgr::Get<DBLevel>(level)->Price()[DBMgr::Get<DBSoldier>(Swordsman)->Rank - 1];
        return sum;
    }

    // This and the next two strings begin with a line break, so they can follow a bare command
    // such as "tap 'Sell Sprite'" directly.
    const std::string confirm = "\nwait 0.4\ntap 'Popup Panel/Yes Sprite'\n";
    const std::string printToast = "\nwait 0.2\nprint 'System Comment Popup Panel/Message Label'\n";
    const std::string tapGold = "\ntap 'Soldier Gold Sprite'\n";
    // Three quick taps, the number that brings up the bulk buttons. Members are initialized in the
    // order of declaration, so `tapGold` has to stay above this one.
    const std::string burst = tapGold + tapGold + tapGold;
};

TEST_F(SoldiersTest, ExactlyThePriceBuysALevelAndTheNextTapIsRefused) {
    OnlySoldier(Swordsman);
    Player().m_Gold = LevelPrice(1, 2);
    EXPECT_THAT(PlayTab("until 'Soldier Gold Cover Sprite' 0.1" + tapGold + tapGold + printToast),
                ElementsAre("Not enough Gold."));
    EXPECT_EQ(Player().Soldier[0]->Level, 2);
    // The gold covered one level to the last coin. The second tap must be refused without taking
    // the balance below 0.
    EXPECT_EQ(Player().m_Gold, 0);
}

TEST_F(SoldiersTest, ABurstOfTapsOffersAsManyLevelsAsTheGoldAllows) {
    for (const auto& [affordable, left, right] :
         {std::tuple(1000, 1000, 500), std::tuple(999, 500, 100), std::tuple(499, 100, 10)}) {
        SCOPED_TRACE(affordable);
        OnlySoldier(Swordsman);
        // The burst itself buys three levels, from 1 to 4, and the rest of the gold pays for
        // exactly `affordable` more. With 999 left the offer of 1000 is out of reach by one, so
        // 500 and 100 are shown.
        const BigInteger gold = LevelPrice(1, 4 + affordable);
        Player().m_Gold = gold;
        EXPECT_THAT(PlayTab(burst + "print 'Left Upgrade Plus Label'\nprint 'Right Upgrade Plus Label'\n"
                                    "tap 'Left Upgrade Sprite'"),
                    ElementsAre("Lv.+" + std::to_string(left), "Lv.+" + std::to_string(right)));
        EXPECT_EQ(Player().Soldier[0]->Level, 4 + left);
        // Buying in bulk must cost the same as buying one by one. In the case of 999 the soldier
        // ends at level 504, and the gold for levels 504 to 1003 is left over.
        EXPECT_EQ(Player().m_Gold, gold - LevelPrice(1, 4 + left));
    }
}

TEST_F(SoldiersTest, SlowTapsBringNoBulkButtonsAndIdleOnesGoAway) {
    const std::string look = "tree 'Soldier Cell'\n";
    const auto bulkShown = testing::Contains(testing::HasSubstr("Left Upgrade Sprite"));
    // The buttons must still be there 1.8 after the burst and gone by 2.1.
    EXPECT_THAT(PlayTab(burst + "wait 1.8\n" + look), bulkShown);
    EXPECT_THAT(PlayTab(burst + "wait 2.1\n" + look), Not(bulkShown));
    // The third tap comes too late after the second, so the three do not count as a burst.
    EXPECT_THAT(PlayTab(tapGold + tapGold + "wait 1.6" + tapGold + look), Not(bulkShown));
}

TEST_F(SoldiersTest, NoOfferPassesTheHighestLevel) {
    OnlySoldier(Swordsman).Level = 2986;
    // Enough for 24 levels, ten more than the 14 that are left to 3000, so it is the highest level
    // and not the gold that limits the offers.
    Player().m_Gold = LevelPrice(2986, 3010);
    // The offer of ten levels is made at 2989, and must not outlive the single level that follows.
    const Answers shown =
        PlayTab(burst + "until 'Right Upgrade Sprite' 0.1" + tapGold + "tree 'Soldier Cell'");
    EXPECT_THAT(shown, Not(testing::Contains(testing::HasSubstr("Right Upgrade Sprite"))));
    // The session before left the soldier at 2990. Twelve more taps would lead to 3002, and the
    // last two must do nothing.
    EXPECT_THAT(PlayTab(burst + burst + burst + burst + "print 'Soldier Cell/Upgrade Price Label'"),
                ElementsAre("MAX"));
    EXPECT_EQ(Player().Soldier[0]->Level, 3000);
}

TEST_F(SoldiersTest, RowsMoveTheSoldierThatTheyShowAlsoAfterARemoval) {
    const std::vector<int> squad = Kinds(Player().Soldier);
    ASSERT_EQ(squad.size(), 4);
    // Storing the first soldier leaves the rows 1, 2, 3. Moving row 3 up gives 1, 3, 2, and moving
    // row 1 down gives 3, 1, 2. The last two taps push the top row up and the bottom row down, and
    // must change nothing.
    EXPECT_THAT(PlayDetails(R"(
        tap "Allocate Sprite"
        tap PositionUp_Icon_Sprite@3
        tap PositionDown_Icon_Sprite@1
        tap PositionUp_Icon_Sprite@1
        tap PositionDown_Icon_Sprite@3
        print "Soldier Team Count"
        print "Soldier Reserved Count"
    )"),
                ElementsAre("3 / 8", "1 / 110"));
    EXPECT_THAT(Kinds(Player().Soldier), ElementsAre(squad[3], squad[1], squad[2]));
    EXPECT_THAT(Kinds(Player().SoldierTeam), ElementsAre(squad[0]));
}

TEST_F(SoldiersTest, TheLastSoldierOfTheSquadCannotBeStored) {
    OnlySoldier(Swordsman);
    EXPECT_THAT(PlayDetails("tap 'Allocate Sprite'" + printToast + "print 'Soldier Reserved Count'"),
                ElementsAre("The squad needs at least one soldier.", "0 / 110"));
    EXPECT_THAT(Kinds(Player().Soldier), ElementsAre(Swordsman));
}

TEST_F(SoldiersTest, TheStorageListsItsBestFirstUntilTheSquadIsFull) {
    for (const int kind : {3, 2, 5})
        Add(kind, SoldierScrollType::SoldierStorage);
    // The enchant is the only thing that sets this soldier apart, and it must lift kind 4 above 2,
    // 3 and 5.
    Add(4, SoldierScrollType::SoldierStorage).Enchant = 1;
    Add(GoblinKing, SoldierScrollType::SoldierStorage);
    // Five taps for four free places: the squad starts with four soldiers and holds eight, so the
    // fifth tap brings the refusal.
    EXPECT_THAT(PlayTab("tap 'Soldier Reserved Obj'" + burst + tapGold + tapGold + printToast),
                ElementsAre("The squad is full."));
    const std::vector<int> squad = Kinds(Player().Soldier);
    // The order in which they joined shows how the storage was sorted. The goblin king leads, the
    // enchanted soldier follows, and kind 5 is last and stays behind.
    EXPECT_THAT(std::vector(squad.begin() + 4, squad.end()), ElementsAre(GoblinKing, 4, 2, 3));
    EXPECT_THAT(Kinds(Player().SoldierTeam), ElementsAre(5));
}

TEST_F(SoldiersTest, EnchantingCostsHonorUntilThatRunsOut) {
    // One honor more than the price, so the first enchant leaves 1 and the second must be refused
    // without touching it.
    Player().m_Honor_New = OnlySoldier(Swordsman).EnchantPrice() + 1;
    EXPECT_THAT(PlayDetails(R"(
        tap "Level Up Honor Sprite"
        print "Enchant Value Label"
        print "Skill Type Label"
        print "Player Honor Label"
        tap "Level Up Honor Sprite")" +
                            printToast),
                ElementsAre("1 / 99", "Skill chance 6.05%", "1", "Not enough Honor."));
    EXPECT_EQ(Player().Soldier[0]->Enchant, 1);
    EXPECT_EQ(Player().m_Honor_New, 1);
}

TEST_F(SoldiersTest, SellingTakesACopyThenTheSoldierButNeverTheLastOne) {
    // With one spare copy the swordsman can be sold twice, first the copy and then the soldier
    // itself. The goblin is then alone, and selling it must be refused.
    OnlySoldier(Swordsman).HaveSoldier = 1;
    Add(Goblin, SoldierScrollType::Soldier);
    const std::string sell = "tap 'Sell Sprite'";
    EXPECT_THAT(
        PlayDetails(sell + confirm + sell + confirm + "tap 'Soldier Cell'\nwait 0.4\n" + sell + printToast),
        ElementsAre("The squad needs at least one soldier."));
    EXPECT_THAT(Kinds(Player().Soldier), ElementsAre(Goblin));
    // The two sales bring 500 each on top of a balance of 1000. The refused third sale adds
    // nothing.
    EXPECT_EQ(Player().m_Honor_New, 1000 + 2 * 500);
}

TEST_F(SoldiersTest, AnUpgradeWaitsForTheEnchantTheCopyAndTheHonor) {
    // Each case misses one condition by one and meets the other two: enchant 98 of 99, no spare
    // copy, or 999 honor of 1000. The covered button must ignore the tap in all three.
    for (const auto& [enchant, copies, honor] :
         {std::tuple(98, 1, 1000), std::tuple(99, 0, 1000), std::tuple(99, 1, 999)}) {
        SoldierCellData& soldier = OnlySoldier(Swordsman);
        soldier.Enchant = enchant;
        soldier.HaveSoldier = copies;
        Player().m_Honor_New = honor;
        // The back key must also give the details their figure back.
        PlayDetails(R"(
            tap "Grade Up Sprite"
            wait 0.4
            tap "Soldier Rank Popup Panel/Grade Up Cover Sprite"
            key back
            until "Soldier Status Group Panel/Dummy_Soldier/Model" 1
        )");
        EXPECT_THAT(Kinds(Player().Soldier), ElementsAre(Swordsman));
        EXPECT_EQ(Player().m_Honor_New, honor);
    }
}

TEST_F(SoldiersTest, TheLastEnchantAndTheLastRankSwitchTheirButtonsOff) {
    SoldierCellData& soldier = OnlySoldier(GoblinKing);
    soldier.Enchant = 99;
    // The title counts the soldier along with its two spare copies, which gives x3.
    soldier.HaveSoldier = 2;
    soldier.Transcend = 10;
    // Plenty of honor, so that the buttons can be off only because enchant and rank are at their
    // ends.
    Player().m_Honor_New = 1'000'000;
    EXPECT_THAT(PlayDetails("tap 'Rank Up Cover Sprite'\nprint 'Level Up Honor Label'\ntap 'Esc Sprite'\n"
                            "print 'Soldier Cell/Title Label'"),
                ElementsAre("MAX", DBMgr::GetText(ContentsIndex::Soldier, GoblinKing) + "x3"));
    // A script that taps a button which is switched off makes the session throw, and that proves
    // the button is gone.
    EXPECT_THROW(PlayDetails("tap 'Level Up Honor Sprite'"), std::exception);
}

TEST_F(SoldiersTest, AGradeUpMergesTwoCopiesAndRevealsTheResult) {
    SoldierCellData& soldier = OnlySoldier(Swordsman);
    soldier.Enchant = 99;
    soldier.HaveSoldier = 1;
    // Read before the session, because the merge replaces the soldier in the squad with one of
    // this next kind.
    const int next = soldier.DB->NextIndex;
    const std::string name = DBMgr::GetText(ContentsIndex::Soldier, next);
    // The name is printed twice, on the panel that reveals the result and in the details behind
    // it, so both must have moved on to the new kind. The back key then closes the details and
    // brings up the quit question.
    EXPECT_THAT(
        PlayDetails("tap 'Grade Up Sprite'\nwait 0.4\ntap 'Soldier Rank Popup Panel/Grade Up Sprite'" +
                    confirm + R"(
        wait 0.8
        print "New Soldier Panel/Message Label"
        tap "New Soldier Panel/Yes Sprite"
        until "Soldier Status Group Panel/Dummy_Soldier/Model" 1
        print "Soldier Status Group Panel/Title Label"
        key back
        key back
        until "Popup Panel/No Sprite" 1
    )"),
        ElementsAre(name, name));
    EXPECT_THAT(Kinds(Player().Soldier), ElementsAre(next));
    // The upgrade costs 1000 honor, and the player had just that.
    EXPECT_EQ(Player().m_Honor_New, 0);
}

TEST_F(SoldiersTest, ARankUpTurnsACopyAndTheEnchantIntoAStar) {
    SoldierCellData& soldier = OnlySoldier(GoblinKing);
    soldier.Enchant = 99;
    soldier.HaveSoldier = 2;
    soldier.Transcend = 5;
    Player().m_Honor_New = 150'007;
    PlayDetails("tap 'Rank Up Sprite'\nwait 0.4\ntap 'Soldier Rank Popup Panel/Rank Up Sprite'" + confirm +
                R"(
        until "New Soldier Panel/acc_6" 1
        key back
        until "Soldier Status Group Panel/Dummy_Soldier/Model" 1
    )");
    const SoldierCellData& raised = *Player().Soldier[0];
    // One rank is gained, from 5 to 6. The enchant of 99 is used up to 0, and one of the two spare
    // copies is spent.
    EXPECT_EQ(std::tuple(raised.Transcend, raised.Enchant, raised.HaveSoldier), std::tuple(6, 0, 1));
    // The rank up costs 150,000, and the odd 7 must be left over.
    EXPECT_EQ(Player().m_Honor_New, 7);
}

TEST_F(SoldiersTest, AnOfferIsSoldOnceAndOnlyForItsPrice) {
    // Turns every offer into a goblin, so the price is known to be 100: 199 honor buys one and
    // leaves 99, one short of a second.
    for (const auto& offer : Player().SoldierBuy)
        offer->DB = DBMgr::Get<DBSoldier>(Goblin);
    Player().m_Honor_New = 199;
    EXPECT_THAT(PlayShop("tap 'Icon Texture'\nwait 0.4\ntap BuySprite_Honor" + confirm + R"(
        wait 0.8
        tap "New Soldier Panel/Yes Sprite"
        until "Sold Out Label" 1
        print "Player Honor Label"
        tap "Buy Sprite@2")" +
                         confirm + printToast),
                ElementsAre("99", "Not enough Honor."));
    EXPECT_EQ(Kinds(Player().Soldier).back(), Goblin);
    EXPECT_EQ(Player().m_Honor_New, 99);
    EXPECT_TRUE(Player().SoldierBuy[0]->SoldOut);
    EXPECT_FALSE(Player().SoldierBuy[1]->SoldOut);
    // The sold offer has lost its button, so it cannot be bought again even in a new session.
    EXPECT_THROW(PlayShop("tap 'Buy Sprite'"), std::exception);
}

TEST_F(SoldiersTest, TheFirstRefreshIsFreeAndTheNextCostsCarat) {
    // The first refresh takes nothing and the second takes 100 of the 199. The 99 that remain are
    // one short of the third.
    Player().m_Carat_New = 199;
    Player().SoldierBuy[0]->SoldOut = true;
    const std::string refresh = "tap 'Refresh Sprite'";
    const std::string printButton = "\nwait 0.1\nprint 'Refresh Label'\nprint 'Goods Label'\n";
    EXPECT_THAT(PlayShop(printButton + refresh + printButton + refresh + confirm + refresh + confirm +
                         printToast + "print 'Auto Refresh Time Label'"),
                ElementsAre("Free Refresh", "0", "Refresh", "100", "Not enough Carat.", "00:29:58"));
    EXPECT_EQ(Player().m_Carat_New, 99);
    // The offer was marked as sold before the session, so the refresh must have put a new one in
    // its place.
    EXPECT_FALSE(Player().SoldierBuy[0]->SoldOut);
}

TEST_F(SoldiersTest, TheTutorialGoesOnWhenTheBackKeyClosesTheShop) {
    Player().m_Tutorial = 0;
    Player().TutorialAddThrough(TutorialType::Tuto_3);
    // The knight's button comes first here, and must do nothing before the swordsman has had his level.
    PlayTab(R"(
        wait 1
        tap "Soldier Gold Sprite@2"
        tap "Soldier Gold Sprite@1"
        wait 1
        tap "Soldier Gold Sprite@2"
        wait 1
        tap "Soldier Buy Sprite"
        wait 0.4
        key back
    )");
    EXPECT_EQ(Player().Soldier[0]->Level, 2);
    // Level 2 and not 3 shows that the knight's early tap was ignored and only the later one
    // counted.
    EXPECT_EQ(Player().Soldier[1]->Level, 2);
    EXPECT_TRUE(Player().TutorialCompare(TutorialType::Tuto_10));
}

TEST_F(SoldiersTest, TheCollectionSellsForSoulStonesAndUncoversWhatWasBought) {
    // The second entry of the first row, which the script reaches as 'Icon Texture 1' since both
    // count from 0. The collection serves soldiers and items alike, hence the cast.
    const auto& kind = static_cast<const DBSoldier&>(*Player().CollectionSoldier[0]->DB[1]);
    // One soul stone short of two purchases. The first succeeds and leaves the price minus 1, and
    // the second must be refused.
    Player().m_SoulStone_New = 2 * kind.BuySoulStonePrice() - 1;
    const std::string buy = "tap 'Icon Texture 1'\nwait 0.4\ntap BuySprite_SoulStone" + confirm;
    const Answers answers = Play("tap 'Collection Soldier Sprite'\nwait 0.4\n" + buy + "key back\n" + buy +
                                 printToast + "tree 'Collection Cell'");
    EXPECT_EQ(answers.at(0), "Not enough Soul Stones.");
    EXPECT_THAT(answers, testing::Contains(testing::HasSubstr("cover0")));
    // The cover of the entry that was bought must be gone, while its neighbour, never bought,
    // keeps its own.
    EXPECT_THAT(answers, Not(testing::Contains(testing::HasSubstr("cover1"))));
    EXPECT_EQ(Kinds(Player().Soldier).back(), kind.Index);
    EXPECT_EQ(Player().m_SoulStone_New, kind.BuySoulStonePrice() - 1);
}

TEST_F(SoldiersTest, TheItemCollectionSellsItemsToo) {
    const auto& kind = static_cast<const DBItem&>(*Player().CollectionItem[0]->DB[2]);
    // The price is worked out by a temporary record made from the table row. The balance is
    // exactly that price, so the purchase has to end at 0.
    Player().m_SoulStone_New = ItemCellData(&kind).BuySoulStonePrice();
    Play("tap 'Collection Equip Sprite'\nwait 0.4\ntap 'Icon Texture 2'\nwait 0.4\ntap BuySprite_SoulStone" +
         confirm);
    EXPECT_TRUE(Player().FindItem(kind.Index));
    EXPECT_EQ(Player().m_SoulStone_New, 0);
}

} // namespace
} // namespace ruvenhall
