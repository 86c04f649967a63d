/*
 * Plays the growth screens by scripted taps on items and soldiers whose next row, skill or level
 * is not in the tables. The fixture starts the game from a saved sample player, and the tests then
 * swap in a copied row with one index changed, or a level at the table's end. Labels, levels and
 * money show that nothing was made up or sold.
 */
#include "app/hosted_game.h"
#include "foundation/db_mgr.h"
#include "play/sample_players.h"
#include "ui/growth/soldier_cell.h"
#include "widgets/label.h"

namespace ruvenhall {
namespace {

using testing::EndsWith;

constexpr int NoSuchRow = 40'404;
// Plenty, so that a level that is not sold cannot be put down to a lack of honor.
constexpr int Honor = 1'000'000'000;

/// The growth screens on records that lead to rows which the tables lack.
class GrowthGapsTest : public HostedGame {
protected:
    GrowthGapsTest() {
        // The sample must be saved before Start, which loads it.
        SaveSample(SamplePlayers::Fresh);
        Start();
        Player().m_Honor_New = Honor;
    }
    /// The game points at the changed rows below until it has ended.
    ~GrowthGapsTest() override { driver.reset(); }

    static const std::string& TextOf(std::string_view path) { return FindObject(path).Get<Label>().text; }

    /// Makes that the player's only item, and opens its details.
    void OpenItem(const DBItem& kind, int level) {
        // The cell is built on the row's address, so the row must outlive it.
        const auto item = std::make_shared<ItemCellData>(&kind);
        item->Level = level;
        item->Count = 10;
        Player().Item = {item};
        Play("tap 'Equip Sprite'\ntap 'Info Sprite'\nwait 0.4");
    }

    // Members go before the base class does, which is why the destructor ends the game first.
    DBItem changedItem;
    DBSoldier changedSoldier;
};

TEST_F(GrowthGapsTest, AnItemWithoutItsSkillShowsNoEffectAndSellsNoLevel) {
    // A complete item is opened first, so its texts would show up below if they were not cleared.
    OpenItem(*DBMgr::Get<DBItem>(1), 2);
    Play("key back");

    changedItem = *DBMgr::Get<DBItem>(1);
    changedItem.SkillIndex = NoSuchRow;
    OpenItem(changedItem, 2);
    EXPECT_EQ(TextOf("Item Scroll View/Status Label"), "");
    EXPECT_EQ(TextOf("Option After Label"), "");
    Play("tap 'Level Up Honor Sprite'");
    EXPECT_EQ(Player().Item[0]->Level, 2);
    EXPECT_EQ(Player().m_Honor_New, Honor);
}

TEST_F(GrowthGapsTest, AnItemAtTheEndOfTheLevelTableReadsNoFurther) {
    const auto lastLevel = static_cast<int>(DBMgr::GetAll<DBLevelItem>().size());
    OpenItem(*DBMgr::Get<DBItem>(1), lastLevel);
    // The last level has a real value of its own, and with no row after it the "after" text
    // repeats that value. One level further even the current row is missing, and the value falls
    // to +0%.
    EXPECT_THAT(TextOf("Option Before Label"), Not(EndsWith("+0%")));
    EXPECT_THAT(TextOf("Option After Label"), EndsWith(TextOf("Option Before Label")));
    Play("key back");

    OpenItem(*DBMgr::Get<DBItem>(1), lastLevel + 1);
    EXPECT_THAT(TextOf("Option Before Label"), EndsWith("+0%"));
}

TEST_F(GrowthGapsTest, AGradeUpIsOffWhenTheNextGradeHasNoRow) {
    SoldierCellData& soldier = *Player().Soldier[0];
    changedSoldier = *soldier.DB;
    soldier.DB = &changedSoldier;
    soldier.Enchant = 99;
    soldier.HaveSoldier = 1;
    const std::string openGradeUp = "wait 0.4\ntap 'Grade Up Sprite'\nwait 0.4\n";
    Play("tap 'Soldier Sprite'\ntap 'Soldier Cell'\n" + openGradeUp);
    EXPECT_FALSE(Shown("Grade Up Cover Sprite"));

    // The soldier already points at this copy, so reopening the popup is enough to read the
    // missing grade.
    changedSoldier.NextIndex = NoSuchRow;
    Play("key back\n" + openGradeUp + "tap 'Soldier Rank Popup Panel/Grade Up Cover Sprite'");
    EXPECT_FALSE(Shown("Popup Panel"));
    EXPECT_FALSE(Shown("Soldier Rank Popup Panel/Dummy_Soldier/Model"));
}

TEST_F(GrowthGapsTest, ASoldierRowRefusesACountThatPassesTheHighestLevel) {
    Player().Soldier[0]->Level = 2990;
    Play("tap 'Soldier Sprite'");
    const BigInteger gold("1" + std::string(300, '0'));
    Player().m_Gold = gold;

    SoldierCell& row = FindObject("Soldier Cell(Clone)").Get<SoldierCell>();
    // 2990 + 11 is 3001, over the limit of 3000, so the whole purchase is refused instead of being
    // cut to 10. Gold is ample, so price plays no part.
    row.LevelUp(11);
    EXPECT_EQ(Player().m_Gold, gold);
    row.LevelUp(10);
    EXPECT_EQ(Player().Soldier[0]->Level, 3000);
}

} // namespace
} // namespace ruvenhall
