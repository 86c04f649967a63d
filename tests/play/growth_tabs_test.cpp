/*
 * Checks the tabs where a player grows: items, attributes, dungeons, the shop and the skill
 * buttons. Tests set levels, balances and times directly on the player, tap through a tab by
 * script, and compare the labels with the state left. Many stand right at a limit, such as one
 * honor short or a top level, where a refusal must leave the balance alone. Labels printed after a
 * tap show whether the tab refreshed without being reopened.
 */
#include "foundation/db_mgr.h"
#include "play/play_fixture.h"

namespace ruvenhall {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// AddEquip_1 creates the item, then its level and spares are overwritten. The returned cell is the
// player's own, so a test can ask it for its price.
ItemCellData& GiveItem(int index, int level, int spareCopies) {
    PlayerMgr::Instance().AddEquip_1(index);
    ItemCellData& item = *PlayerMgr::Instance().FindItem(index);
    item.Level = level;
    item.Count = spareCopies;
    return item;
}

// Searches by the type in each attribute's DB row. The result refers to the player's own cell, so
// setting Level on it changes the player.
AttributeCellData& AttributeOf(SkillType type) {
    const auto& attributes = PlayerMgr::Instance().Attribute;
    return **std::ranges::find(attributes, type, [](const auto& attribute) { return attribute->DB->Type; });
}

/// In the squad and in the storage, spare copies included.
int SoldiersOwned() {
    int count = 0;
    for (const auto* list : {&PlayerMgr::Instance().Soldier, &PlayerMgr::Instance().SoldierTeam})
        for (const auto& soldier : *list)
            count += soldier->Explan ? 0 : 1 + soldier->HaveSoldier;
    return count;
}

using ItemTabTest = PlayFixture;

// Level 2 needs 2 of the 3 spares and 1000 of the 1100 honor. That leaves 1 spare and 100 honor at
// level 3, which needs 3 spares, so the second tap is refused.
TEST_F(ItemTabTest, ALevelCostsCopiesAndHonor) {
    GiveItem(19, 2, 3);
    Player().m_Honor_New = 1100;
    EXPECT_THAT(
        Play(R"(
        tap "Equip Sprite"
        print "Need Label"
        tap "Info Sprite"
        wait 0.4
        print "Level Up Honor Label"
        tap "Level Up Honor Sprite"
        print "Object Panel/Level Label"
        print "Enchant Value Label"
        print "Player Honor Label"
        tap "Level Up Honor Sprite"
        print "BGObj/Message Label"
    )"),
        ElementsAre("3/2", "1000", "Lv. 3 / 30", "1 / 3", "100", "You need more copies of this item."));
    EXPECT_EQ(Player().FindItem(19)->Level, 3);
    EXPECT_EQ(Player().m_Honor_New, 100);
}

TEST_F(ItemTabTest, ALevelIsRefusedOneHonorShort) {
    // Takes the price from the item itself; at this level it is 1000, so the player holds 999.
    const int honor = GiveItem(19, 2, 3).HonorLevelUpPrice() - 1;
    Player().m_Honor_New = honor;
    EXPECT_THAT(Play(R"(
        tap "Equip Sprite"
        tap "Info Sprite"
        wait 0.4
        tap "Level Up Honor Sprite"
        print "BGObj/Message Label"
        print "Object Panel/Level Label"
        print "Enchant Value Label"
    )"),
                ElementsAre("Not enough Honor.", "Lv. 2 / 30", "3 / 2"));
    EXPECT_EQ(Player().m_Honor_New, honor);
}

TEST_F(ItemTabTest, AnItemAtItsTopLevelRefusesAnother) {
    GiveItem(1, 100, 10);
    Player().m_Honor_New = 1'000'000'000;
    const Answers answers = Play(R"(
        tap "Equip Sprite"
        expect "Need Label" "10/MAX"
        tap "Info Sprite"
        wait 0.4
        print "Option Before Label"
        print "Option After Label"
        tap "Level Up Honor Sprite"
        expect "BGObj/Message Label" "Already at the top level."
    )");
    // At the top level the option before and after must read the same, so the second answer is
    // compared with the first.
    EXPECT_THAT(answers, ElementsAre(StartsWith("Squad attack +"), answers.at(0)));
    EXPECT_EQ(Player().m_Honor_New, 1'000'000'000);
}

TEST_F(ItemTabTest, EachSaleTakesTheItemThatItsRowShows) {
    // The rows are not in the order of giving: item 11 is given second, yet it survives two sales
    // from the second row.
    for (const int index : {2, 11, 5, 1})
        GiveItem(index, 1, 0);
    Player().m_Honor_New = 0;
    // Run twice unchanged. After the first sale another item moves into row 2, and the second sale
    // must take that one.
    const std::string sellSecond = R"(
        print "Item Row/Name Label@2"
        tap "Info Sprite@2"
        wait 0.4
        tap "Cell Sprite"
        wait 0.4
        tap "Yes Sprite"
    )";
    EXPECT_THAT(Play("tap 'Equip Sprite'" + sellSecond + sellSecond + R"(
        print "Item Row/Name Label@2"
        print "Item Name Label"
    )"),
                ElementsAre("Lv.1 Dragonfang", "Lv.1 Militia Sword", "Lv.1 Rusty Sword", "Items : 2 / 72"));
    EXPECT_TRUE(Player().FindItem(11) && Player().FindItem(1));
    // Items 2 and 5 are sold, at 300 honor for each index step: 7 * 300 = 2100.
    EXPECT_EQ(Player().m_Honor_New, (5 + 2) * 300);
}

using AttributeTest = PlayFixture;

TEST_F(AttributeTest, ALevelIsBoughtWhileTheHonorLasts) {
    // Squad attack costs 5 honor and then 10.
    Player().m_Honor_New = 14;
    // The first level takes 5 of the 14 honor. The 9 left are one short of the next price of 10,
    // so the level stays at 1.
    EXPECT_THAT(Play(R"(
        tap "Attribute Sprite"
        wait 0.4
        print "Attribute Row/Explain Label"
        tap "Upgrade Sprite"
        print "Player Honor Label"
        print "Attribute Row/Upgrade Price Label"
        tap "Upgrade Sprite"
        print "BGObj/Message Label"
    )"),
                ElementsAre(StartsWith("0% ▶ "), "9", "10", "Not enough Honor."));
    EXPECT_EQ(AttributeOf(SkillType::Increase_Attack_All).Level, 1);
    EXPECT_EQ(Player().m_Honor_New, 9);
}

TEST_F(AttributeTest, TheTopLevelHasNoPriceAndRefusesAnother) {
    AttributeCellData& attack = AttributeOf(SkillType::Increase_Attack_All);
    // The limit comes from the DB row, so the test holds if the table changes it.
    attack.Level = attack.DB->MaxLevel;
    Player().m_Honor_New = 2'000'000'000;
    EXPECT_THAT(Play(R"(
        tap "Attribute Sprite"
        wait 0.4
        until "Upgrade Max Label" 0.1
        tap "Upgrade Sprite"
        print "BGObj/Message Label"
    )"),
                ElementsAre("Already at the top level."));
    EXPECT_EQ(Player().m_Honor_New, 2'000'000'000);
}

// Level 6 shows 3.0% and the next 3.5%, half a percent a level. Row 8 is paid in carat and takes
// all 30; the quest row read after the back key must already show its new gold.
TEST_F(AttributeTest, AQuestAttributeShowsInTheQuestRowsAtOnce) {
    AttributeOf(SkillType::Increase_Critical_All).Level = 6;
    Player().OpenQuest(*Player().Quest[0]);
    Player().m_Carat_New = 30;
    EXPECT_THAT(Play(R"(
        tap "Attribute Sprite"
        wait 0.4
        print "Explain Label@5"
        tap "Upgrade Sprite@8"
        print "Player Carat Label"
        key back
        print "Quest Row/Gold Label"
    )"),
                ElementsAre("3.0% ▶ 3.5%", "0", "5"));
}

class DungeonTabTest : public PlayFixture {
protected:
    static void SetSquadLevel(int level) {
        for (const auto& soldier : Player().Soldier)
            soldier->Level = level;
    }
};

// The only entry is busy in both plays. At level 9 the level message comes first, and only at
// level 10 does the missing entry get reported, which fixes the order of the two checks.
TEST_F(DungeonTabTest, EntryNeedsTheLevelAndAFreeEntry) {
    const char* enter = "tap 'Dungeon Sprite'\ntap 'Open Sprite'\nprint 'BGObj/Message Label'";
    Player().m_LastDungeonTime = Player().GameTime.AddMinutes(10);
    SetSquadLevel(9);
    EXPECT_THAT(Play(enter), ElementsAre("A squad soldier must reach this dungeon's level."));
    SetSquadLevel(10);
    EXPECT_THAT(Play(enter), ElementsAre("No entries left. Wait for the next one."));
}

// With m_AdFree set, no ad has to be closed on the way in. The second tap on the open button only
// works if the quest tab did not take over, and the entry still counts as free during the fight.
TEST_F(DungeonTabTest, ARunningDungeonLocksTheTabsAndAnotherEntry) {
    Player().m_AdFree = true;
    SetSquadLevel(10);
    EXPECT_THAT(Play(R"(
        tap "Dungeon Sprite"
        tap "Open Sprite"
        wait 3
        tap "Quest Sprite"
        tap "Open Sprite"
        print "BGObj/Message Label"
        print "Dungeon Object Group/Name Label"
    )"),
                ElementsAre("You can only enter during a stage battle.", "Entries : 1 / 1 (00:00)"));
}

// Level 3 gives 4 entries. The cases fit 30 minutes an entry: 71 minutes keep 3 busy with almost
// 11 left on the current one, 30 keep 1 busy, and 400 would fill more than 4, so the free count
// stops at 0.
TEST_F(DungeonTabTest, TheCounterShowsTheBusyEntries) {
    AttributeOf(SkillType::Increase_DungeonCount).Level = 3;
    for (const auto& [minutes, shown] : {std::pair{71, "Entries : 1 / 4 (10:"},
                                         {30, "Entries : 3 / 4 (29:"},
                                         {400, "Entries : 0 / 4 (09:"}}) {
        Player().m_LastDungeonTime = Player().GameTime.AddMinutes(minutes);
        EXPECT_THAT(Play("tap 'Dungeon Sprite'\nprint 'Dungeon Object Group/Name Label'"),
                    ElementsAre(StartsWith(shown)));
    }
}

using ShopTabTest = PlayFixture;

TEST_F(ShopTabTest, ADrawTakesATicketFirstAndThenCarat) {
    const std::string openDraws = "tap 'Shop Sprite'\ntap 'Gacha Tab Obj'\n";
    Player().SoldierTicket(2) = 1;
    Player().m_Carat_New = 1249;
    Player().m_SoulStone_New = 0;
    const int soldiers = SoldiersOwned();
    // The ticket pays for this draw, so the 1249 carat stay whole.
    EXPECT_THAT(
        Play(openDraws + "until 'New Gacha Sprite' 1\nprint 'Shop Label Gacha'\ntap 'Button Sprite Gacha@2'"),
        ElementsAre("x1"));
    EXPECT_EQ(Player().SoldierTicket(2), 0);
    EXPECT_EQ(Player().m_Carat_New, 1249);

    Play(openDraws + "tap 'Button Sprite Gacha@2'");
    // Without a ticket the same draw costs 1000.
    EXPECT_EQ(Player().m_Carat_New, 249);
    // Every draw is covered now, the item draw for 250 too.
    Play(openDraws + "tap 'cover Gacha@4'");
    // 249 is one short of the item draw, and a tap on its cover must not buy it.
    EXPECT_EQ(Player().m_Carat_New, 249);
    // Both soldier draws give 80 soul stones, whether paid by ticket or by carat.
    EXPECT_EQ(Player().m_SoulStone_New, 2 * 80);
    EXPECT_EQ(SoldiersOwned(), soldiers + 2);
}

// Starts with 9 claims of 10 and the next one 20 seconds off. The countdown is read first, then
// the last claim pays 50 and the timer turns to MAX.
TEST_F(ShopTabTest, TheDailyCaratWaitsBetweenClaimsAndEndsAfterTen) {
    Player().m_AdFree = true;
    Player().m_Carat_New = 0;
    Player().m_daily_free_carat = 9;
    Player().Daily_Free_Time = static_cast<double>(Player().GameTime.AddSeconds(20).Ticks());
    EXPECT_THAT(Play(R"(
        tap "Shop Sprite"
        print Button_Time_Carat
        until Button_ADMark_Carat 20
        tap "Button Sprite Carat"
        print "Shop Item Sub Label Carat"
        print Button_Time_Carat
    )"),
                ElementsAre(StartsWith("00:1"), "( 10 / 10 )", "MAX"));
    EXPECT_EQ(Player().m_Carat_New, 50);
}

TEST_F(ShopTabTest, TheAdFreePackageLeadsItsPageUntilItIsBought) {
    const std::string openPackages = "tap 'Shop Sprite'\ntap 'Carat Tab Obj'\n";
    Play(openPackages + "tap 'Button Sprite Package'\nwait 1\ntap 'Store Buy'\nwait 1");
    EXPECT_TRUE(Player().m_AdFreePackageBuy);
    // Once bought, the package no longer leads the page, so the first label is the next one's.
    // Tapping the cover must not start another payment, hence a PayCount of 1.
    EXPECT_THAT(Play(openPackages + "print 'Shop Label Package'\ntap 'Back Ground Cover Sprite Package'"),
                ElementsAre("x5000"));
    EXPECT_EQ(Player().PayCount, 1);
}

// Reads summed odds for grades and a whole group. At the end, the back key must bring up a prompt
// with a yes button, which shows that the odds panel has closed.
TEST_F(ShopTabTest, TheOddsPageAddsUpTheGachaTable) {
    EXPECT_THAT(Play(R"(
        tap "Shop Sprite"
        tap "Help Tab Obj"
        wait 0.4
        print "Item Odds 1/Grade 3/Odds Label"
        print "Item Odds 1/Grade 6/Odds Label"
        print "Item Odds 3/Odds Label"
        tap "GachaList_PopupPanel/Esc Sprite"
        key back
        until "Yes Sprite" 1
    )"),
                ElementsAre("76%", "0.8%", "84%"));
}

using SkillButtonsTest = PlayFixture;

TEST_F(SkillButtonsTest, TheDragonSlaysAndThenCoolsDown) {
    // The squad alone would slay nobody at this stage, and only slain enemies drop gold.
    Player().m_Stage = Player().m_HighStage = 150;
    // Starting from zero, any gold at the end comes from enemies slain in this play.
    Player().m_Gold = 0;
    AttributeOf(SkillType::Increase_Skill_Power).Level = 5;
    AttributeOf(SkillType::Decrease_Skill_Time).Level = 10;
    // The second tap falls within the cooldown and must not restart it: after 5.5 seconds the
    // label reads 14, which fits a cooldown of 20.
    EXPECT_THAT(Play(R"(
        wait 2
        tap "Global Skill Cover Sprite"
        wait 5.5
        tap "Global Skill Cover Sprite"
        print "Global Skill Label"
        until "Global Skill fx" 15
    )"),
                ElementsAre("14"));
    EXPECT_GT(Player().m_Gold, 0);
}

// Being ad-free, the player gets the boost straight from the prompt. A second later the label
// shows 29 full minutes left, and a further tap brings only a message.
TEST_F(SkillButtonsTest, ABoostStartsFromItsPromptAndNotTwice) {
    Player().m_AdFree = true;
    EXPECT_THAT(Play(R"(
        tap "AtkUp Skill Cover Sprite"
        wait 0.4
        tap "AD Sprite"
        wait 1
        print "AtkUp Skill Label"
        tap "AtkUp Skill Cover Sprite"
        print "BGObj/Message Label"
    )"),
                ElementsAre("29m", "This boost is already active."));
    EXPECT_TRUE(Player().AtkUp_Skill_Use);
    // The other two boosts must stay off.
    EXPECT_FALSE(Player().GoldUp_Skill_Use || Player().SpeedUp_Skill_Use);
}

} // namespace
} // namespace ruvenhall
