/*
 * Plays the box list by script and checks rows, prizes and the player state left behind. Each test
 * fills Player().Box through the fixture's helpers, runs a script with Play and compares the
 * printed answers, which come back in script order, with the balances and items the player then
 * holds. Unpack reads three prizes, so a box opened alone gives three answers, while a grid of
 * many gives two totals. Player state carries over from one Play to the next within a test.
 */
#include "foundation/db_mgr.h"
#include "play/play_fixture.h"

#include <fmt/format.h>

namespace ruvenhall {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

/// Reads the prize on show, once it has popped in.
const std::string ReadPrize =
    "until 'Box Reward Panel/Reward Label' 2\nwait 0.6\n"
    "print 'Box Reward Panel/Reward Label'\n";
const std::string TapStage = "tap 'Box Reward BG Sprite'\n";
/// Takes a box from closed to collected, and reads its honor, its carat and its item.
const std::string Unpack =
    TapStage + ReadPrize + TapStage + ReadPrize + TapStage + ReadPrize + "tap 'End Sprite'\n";
const std::string OpenList = "tap 'Box Sprite'\nwait 0.5\n";

class BoxesTest : public PlayFixture {
protected:
    BoxesTest() {
        // With both balances at zero, what the player holds after a play is exactly what the boxes
        // paid.
        Player().m_Honor_New = Player().m_Carat_New = 0;
        // The squad wins nothing here, so no further box drops.
        Player().m_Stage = Player().m_HighStage = 150;
    }

    // Appends at the back, which the two helpers below rely on when they change Box.back().
    static void AddWaitingBox(int index) {
        Player().Box.push_back(std::make_shared<BoxCellData>(DBMgr::Get<DBBox>(index)));
    }
    static void AddRunningBox(int index, int secondsLeft) {
        AddWaitingBox(index);
        Player().Box.back()->Open = true;
        Player().Box.back()->EndTime = Player().GameTime.AddSeconds(secondsLeft);
    }
    // Sets Success by hand. A box whose time is up but whose Success is still unset is a separate
    // case, made with AddRunningBox and a negative time.
    static void AddReadyBox(int index) {
        AddRunningBox(index, 0);
        Player().Box.back()->Success = true;
    }
    // Count holds the spares beyond the first copy, so an item with Count 2 adds 3. An entry with
    // Explan set adds nothing.
    static int ItemCopies() {
        int copies = 0;
        for (const auto& item : Player().Item)
            copies += item->Explan ? 0 : 1 + item->Count;
        return copies;
    }
};

TEST_F(BoxesTest, ABoxShowsJustWhatItPaid) {
    AddReadyBox(4);
    const Answers shown = Play(OpenList + "tap 'Open Sprite'\n" + Unpack + R"(
        print "Player Carat Label"
        expect "Box Panel/Title Label" "Boxes : 0/30"
        until "Empty Hint" 0.1
    )");
    const DBItem& item = *Player().Item.back()->DB;
    const std::string carat = Player().m_Carat_New.ToString();
    const std::string name =
        fmt::format("★{} {}", item.Rank, DBMgr::GetText(ContentsIndex::Item, item.Index));
    // Carat appears twice: once as the prize and once as the balance label, equal because the
    // balance began at zero.
    EXPECT_THAT(shown, ElementsAre(Player().m_Honor_New.ToString(), carat, name, carat));
    EXPECT_THAT(Player().m_Honor_New.ToInt(), AllOf(Ge(500), Le(1000)));
    EXPECT_EQ(ItemCopies(), 1);
}

TEST_F(BoxesTest, EachOpenedBoxTakesItsOwnRowAway) {
    AddRunningBox(4, 3600);
    AddReadyBox(1);
    AddReadyBox(2);
    AddWaitingBox(3);
    const std::string names = "print 'Name Label@1'\nprint 'Name Label@2'\n";
    const std::string openOne = "tap 'Open Sprite'\n" + Unpack;
    const Answers shown = Play(OpenList + names + openOne + openOne + names);
    // Two names, three prizes for each of two boxes, then two names again make 10, so the later
    // names sit at 8 and 9.
    ASSERT_EQ(shown.size(), 10U);
    EXPECT_THAT((Answers{shown[0], shown[1], shown[8], shown[9]}),
                ElementsAre("Jeweled Box", "Wooden Box", "Jeweled Box", "Royal Box"));
    // The running and the waiting box remain; both ready ones are gone.
    EXPECT_EQ(Player().Box.size(), 2U);
    EXPECT_EQ(ItemCopies(), 2);
}

// Discards box 4, then starts box 1. The clock reads 14:54, or 894 seconds, before 299 + 299 + 290
// = 888 seconds away, which leaves about 6 for the final wait of up to 8.
TEST_F(BoxesTest, AWaitingBoxIsDiscardedOrStartedAndThenRunsOut) {
    AddWaitingBox(4);
    AddWaitingBox(1);
    Play(OpenList + R"(
        expect "Time Label" 02:00:00
        tap "Name Label"
        wait 0.7
        expect "Box Info Popup Panel/Honor Label" 500~1000
        expect "Equip Grade Label" 1~6
        key back
        tap "Right Sprite"
        wait 0.5
        tap "Yes Sprite"
        tap "Left Sprite"
        wait 5.5
        expect "Time Label" 00:14:54
        away 299
        away 299
        away 290
        until "Open Sprite" 8
        expect "Time Label" 00:00:00
    )");
    EXPECT_EQ(Player().Box.front()->DB->Index, 1);
    EXPECT_TRUE(Player().Box.front()->Success);
    EXPECT_EQ(ItemCopies(), 0);
}

TEST_F(BoxesTest, OpeningNowCostsAHundredCarat) {
    AddRunningBox(1, 600);
    AddRunningBox(1, 600);
    Player().m_Carat_New = 150;
    const Answers shown = Play(OpenList + "tap 'Left Sprite'\n" + Unpack + R"(
        tap "Left Sprite"
        wait 0.5
        expect "Message Label" "Not enough Carat."
    )");
    // Opening takes 100 of the 150 and leaves 50, to which the box adds its own carat, the second
    // answer of Unpack.
    EXPECT_EQ(Player().m_Carat_New, 50 + std::stoi(shown.at(1)));
    EXPECT_EQ(Player().Box.size(), 1U);
}

// The first ad is closed early and the box must still be counted. The second is closed only after
// "Ad Earned" shows, and then the box opens.
TEST_F(BoxesTest, OnlyAnAdWatchedToItsEndOpensABox) {
    AddRunningBox(1, 600);
    Play(OpenList + R"(
        tap "Right2 Sprite"
        wait 1
        tap "Ad Close"
        wait 2
        expect "Box Panel/Title Label" "Boxes : 1/30"
        tap "Right2 Sprite"
        until "Ad Earned"
        tap "Ad Close"
        wait 0.5
    )" + Unpack);
    EXPECT_TRUE(Player().Box.empty());
    EXPECT_EQ(ItemCopies(), 1);
}

TEST_F(BoxesTest, OpenAllTakesTheBoxesWhoseTimeIsUp) {
    AddWaitingBox(4);
    AddRunningBox(4, 3600);
    for (int i = 0; i < 14; ++i) {
        AddReadyBox(1);
        // The time ended a second ago but Success is unset, so the button has to judge by the time
        // as well as by the flag.
        AddRunningBox(2, -1);
    }
    const Answers shown =
        Play(OpenList + "tap AllOpen_Sprite\n" + ReadPrize + TapStage + ReadPrize + TapStage + R"(
        until Line6_3 4.2
        wait 0.6
        tap "End Sprite"
        tap AllOpen_Sprite
        wait 0.5
        expect "Message Label" "No box is ready to open."
    )");
    // Each label shows one sum over all 28 opened boxes, hence equal to the whole balance.
    EXPECT_THAT(shown, ElementsAre(Player().m_Honor_New.ToString(), Player().m_Carat_New.ToString()));
    EXPECT_EQ(Player().Box.size(), 2U);
    EXPECT_EQ(ItemCopies(), 28);
}

// One box is not started and the other has an hour left, so neither could open by its time. With a
// single box left, the open-all button leads through the same three prizes as a box opened alone.
TEST_F(BoxesTest, AnAdFreePlayerNeverWaits) {
    Player().m_AdFree = true;
    AddWaitingBox(1);
    AddRunningBox(4, 3600);
    Play(OpenList + "tap 'Right2 Sprite'\n" + Unpack + "tap AllOpen_Sprite\n" + Unpack);
    EXPECT_TRUE(Player().Box.empty());
    EXPECT_EQ(ItemCopies(), 2);
}

TEST_F(BoxesTest, AGridEndedEarlyLeavesTheNextRewardAlone) {
    for (int i = 0; i < 20; ++i)
        AddReadyBox(1);
    AddRunningBox(4, 3600);
    // Enough for opening the running box at once, whatever the grid pays.
    Player().m_Carat_New = 100;
    const Answers shown =
        Play(OpenList + "tap AllOpen_Sprite\n" + ReadPrize + TapStage + ReadPrize + TapStage + R"(
        key back
        tap "Left Sprite"
        wait 4
        tree "Box Reward Panel"
    )" + Unpack);
    // The panel's tree is printed 4 seconds into the next reward, so a grid line or end button
    // left over from the grid would turn up among the answers.
    EXPECT_THAT(shown, Not(testing::Contains(testing::ContainsRegex("Line1|End Sprite"))));
    EXPECT_EQ(ItemCopies(), 21);
}

TEST_F(BoxesTest, TheFreeBoxIsEndedByTheBackKeyAloneWhetherItHoldsAnItemOrASoldier) {
    const auto soldiers = [] {
        int copies = 0;
        for (const auto* list : {&Player().Soldier, &Player().SoldierTeam})
            for (const auto& soldier : *list)
                copies += soldier->Explan ? 0 : 1 + soldier->HaveSoldier;
        return copies;
    };
    const int soldiersBefore = soldiers();
    int boxes = 0;
    // Draws until both an item and a soldier have come, with 20 as the cap. Clearing the cool time
    // makes the box free again, and the seed rises from 1 so that the draws differ.
    while (boxes < 20 && (ItemCopies() == 0 || soldiers() == soldiersBefore)) {
        Player().TimeFreeCoolTime = {};
        Play(Script("free_box") + "tap 'Box Sprite'", fmt::format("--seed {}", ++boxes));
    }
    EXPECT_LT(boxes, 20);
    // Each box gives exactly one copy of something, so the gains add up to the number of boxes.
    EXPECT_EQ(ItemCopies() + soldiers() - soldiersBefore, boxes);
}

} // namespace
} // namespace ruvenhall
