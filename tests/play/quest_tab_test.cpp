/*
 * Checks the prices, payments and automation of the quests by tapping through the quest tab. A
 * test sets gold, levels or a boost on Player(), plays a script, and compares the saved amounts
 * with sums worked out from the first quest's prices. The squad is put where it earns nothing, so
 * the sums must come out exactly. Player() carries over from one Play to the next, which several
 * tests use to go on from the state before.
 */
#include "constants/constant.h"
#include "foundation/db_records.h"
#include "play/play_fixture.h"

namespace ruvenhall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The first quest opens for 10 gold, pays 2 + 2 a level every 2 s, and a level costs 5 times the present one.
class QuestTabTest : public PlayFixture {
protected:
    /// The squad slays nobody at this stage, so all gold comes from the quests.
    QuestTabTest() { Player().m_Stage = Player().m_HighStage = 150; }

    // Counts from 1, like the @ numbers in the scripts; at throws for an index outside the list.
    static QuestCellData& Quest(int index) { return *Player().Quest.at(index - 1); }

    static void OpenFirstQuest(int level) {
        Player().OpenQuest(Quest(1));
        Quest(1).UpgradeLevel = level;
    }

    // Three taps in quick succession bring up the two bulk buttons. From level 1 they cost 5 + 10
    // + 15 = 30 gold and lead to level 4.
    const std::string threeQuickLevels = R"(
        tap "Quest Gold Sprite"
        tap "Quest Gold Sprite"
        tap "Quest Gold Sprite"
    )";
};

TEST_F(QuestTabTest, AQuestIsOpenedAndPaysOnceForEachTap) {
    Player().m_Gold = 10;
    // The second tap on the picture comes 0.5 seconds into the 2 second run. The limit of 1.6 fits
    // if the run goes on, but not if the tap had started it again.
    EXPECT_THAT(Play(R"(
        tap "Quest Gold Sprite"
        tap "Quest Texture"
        wait 0.5
        print "Quest Row/Time Label"
        tap "Quest Texture"
        until "Touch Label" 1.6
        print "Quest Row/Time Label"
        wait 5
        tap "Quest Gold Sprite"
        print "BGObj/Message Label"
    )"),
                ElementsAre("00:01", "00:02", "Not enough Gold."));
    // The 10 gold are spent on opening, and one run pays 2 + 2 = 4. The next level costs 5, so it
    // is refused, and nothing more is paid during the wait.
    EXPECT_EQ(Player().m_Gold, 4);
    EXPECT_EQ(Quest(1).UpgradeLevel, 1);
    EXPECT_EQ(Player().m_LastOpenQuestIndex, 1);
}

TEST_F(QuestTabTest, OnlyTheNextQuestOpensAndOnlyOnceTheGoldIsThere) {
    OpenFirstQuest(1);
    Player().m_Gold = 57;
    Save();
    EXPECT_THAT(Run("until 'Quest Sprite'\ntap 'Quest Gold Sprite@2'").errors, HasSubstr("tap"));
    // One run brings 57 up to 61, and opening the second quest leaves 1, so its price is 60.
    Play("tap 'Quest Texture'\nwait 2.1\ntap 'Quest Gold Sprite@2'");
    EXPECT_EQ(Player().m_Gold, 1);
    EXPECT_EQ(Quest(2).Use, 1);

    Player().m_Gold = 1'000'000;
    Save();
    // Gold is plentiful now, but the third quest is still closed, so the fourth cannot be tapped.
    EXPECT_THAT(Run("until 'Quest Sprite'\ntap 'Quest Gold Sprite@4'").errors, HasSubstr("tap"));
}

TEST_F(QuestTabTest, BulkLevelsCostWhatTheSingleOnesWould) {
    OpenFirstQuest(1);
    // The sum of the single prices from level 1: upTo(4) is 5 * 4 * 3 / 2 = 30, the same as 5 + 10
    // + 15.
    const auto upTo = [](std::int64_t level) { return 5 * level * (level - 1) / 2; };
    Player().m_Gold = upTo(1014);
    EXPECT_THAT(Play(threeQuickLevels + R"(
        tap "Right Upgrade Sprite"
        print "Left Upgrade Plus Label"
        tap "Left Upgrade Sprite"
        print "Left Upgrade Plus Label"
        tap "Left Upgrade Sprite"
        print "BGObj/Message Label"
    )"),
                ElementsAre("Lv.+1a", "Lv.+100", "Not enough Gold."));
    // Three single levels lead to 4, the right button adds 10 and the left one 1000. The gold was
    // exactly enough, so any difference in the bulk price would leave a remainder or block the
    // purchase.
    EXPECT_EQ(Quest(1).UpgradeLevel, 1014);
    EXPECT_EQ(Player().m_Gold, 0);
}

TEST_F(QuestTabTest, TheBulkButtonsNeedQuickTapsAndGoAwayAgain) {
    OpenFirstQuest(1);
    Player().m_Gold = 1000;
    // The pause of 1.6 seconds breaks the series, so the two taps after it are not enough for the
    // buttons. The other case does bring them up, and then waits until they are gone.
    const std::string slowLevels =
        "tap 'Quest Gold Sprite'\nwait 1.6\ntap 'Quest Gold Sprite'\ntap 'Quest Gold Sprite'";
    for (const std::string& taps : {slowLevels, threeQuickLevels + "wait 2.1"}) {
        // Run loads nothing back, so both rounds start from the same player.
        Save();
        EXPECT_THAT(Run("until 'Quest Sprite'\n" + taps + "\nuntil 'Left Upgrade Sprite' 0.1").errors,
                    HasSubstr("Left Upgrade Sprite"));
    }
}

TEST_F(QuestTabTest, BulkPricesFollowASlowLevelToo) {
    OpenFirstQuest(1);
    Player().m_Gold = 1000;
    EXPECT_THAT(Play(threeQuickLevels + R"(
        tap "Quest Gold Sprite"
        tap "Quest Gold Sprite"
        wait 1.5
        tap "Quest Gold Sprite"
        print "Right Upgrade Price Label"
    )"),
                ElementsAre("575"));
}

TEST_F(QuestTabTest, NoPurchasePassesTheTopLevel) {
    // Three single levels leave nine to go, fewer than the ten of the right button, which must
    // then sell just those nine. The later taps must change nothing.
    OpenFirstQuest(Constant::MaxQuestLevel - 12);
    const BigInteger gold("1000000000000");
    Player().m_Gold = gold;
    EXPECT_THAT(Play(threeQuickLevels + R"(
        tap "Right Upgrade Sprite"
        print "Left Upgrade Plus Label"
        tap "Left Upgrade Sprite"
        tap "Left Upgrade Sprite"
        print "Left Upgrade Plus Label"
        tap "Quest Gold Sprite"
        print "Quest Row/Upgrade Price Label"
    )"),
                ElementsAre("Lv.+Max", "Lv.+Max", "MAX"));
    EXPECT_EQ(Quest(1).UpgradeLevel, Constant::MaxQuestLevel);
    // The twelve single prices, less 3 for the odd count of the last nine.
    EXPECT_EQ(gold - Player().m_Gold, BigInteger("119999999607"));
}

TEST_F(QuestTabTest, AutomationForGoldAlsoOpensTheQuestAndRunsOnAnyTab) {
    Player().m_Gold = 89;
    EXPECT_THAT(Play("tap 'Auto Quest Gold Sprite'\nprint 'BGObj/Message Label'"),
                ElementsAre("Not enough Gold."));
    EXPECT_EQ(Quest(1).Auto, 0);

    // The one missing gold piece makes the 90 that automation costs, so nothing is left over.
    Player().m_Gold += 1;
    EXPECT_THAT(Play(R"(
        tap "Auto Quest Gold Sprite"
        until AutoSprite 0.1
        print "Auto Quest Title Label"
        tap "Dungeon Sprite"
        wait 7
    )"),
                ElementsAre("Catch the Hens"));
    // In the 7 seconds three runs of 2 seconds are completed, each paying 4, while another tab is
    // open.
    EXPECT_EQ(Player().m_Gold, 3 * 4);
    EXPECT_EQ(Player().m_AutoQuestIndex, 2);
}

TEST_F(QuestTabTest, TheTutorialGoesOnWhenAutomationOpensTheFirstQuest) {
    Player().m_Tutorial = 0;
    // The quest is never opened with its own button here, so the step has to be counted on this
    // path as well.
    Play("tap 'Auto Quest Gold Sprite'");
    EXPECT_TRUE(Player().TutorialCompare(TutorialType::Tuto_2));
}

TEST_F(QuestTabTest, AutomationForCaratNeedsAnOpenedQuest) {
    Player().m_Carat_New = 25;
    OpenFirstQuest(1);
    Play("tap 'Auto Quest Carat Sprite'\ntap 'Auto Quest Carat Cover Sprite'");
    // The first automation costs 10 of the 25 carats. The second quest is not open, so its offer
    // is covered, and tapping the cover takes nothing.
    EXPECT_EQ(Player().m_Carat_New, 15);
    EXPECT_EQ(Quest(1).Auto, 1);
    EXPECT_EQ(Quest(2).Auto, 0);
}

TEST_F(QuestTabTest, TheOfferEndsWithTheLastQuest) {
    for (const auto& quest : Player().Quest) {
        Player().OpenQuest(*quest);
        // Leaves the last quest as the single one still to be automated.
        quest->Auto = quest == Player().Quest.back() ? 0 : 1;
    }
    Player().m_Carat_New = 100'000;
    const std::string soldOut = R"(
        print "Auto Quest Gold Label"
        tap "Auto Quest Gold Cover Sprite"
        tap "Auto Quest Carat Cover Sprite"
    )";
    EXPECT_THAT(Play("tap 'Auto Quest Carat Sprite'" + soldOut), ElementsAre("MAX"));
    // Plays again from the saved state, to see that the offer is still closed after a restart and
    // that tapping the covers costs nothing.
    EXPECT_THAT(Play(soldOut), ElementsAre("MAX"));
    EXPECT_EQ(Player().m_Carat_New, 100'000 - Player().Quest.back()->DB->AutoCash);
}

TEST_F(QuestTabTest, TheGoldBoostDoublesRunsUntilItsButtonEndsIt) {
    OpenFirstQuest(1);
    Player().m_Gold = 0;
    Player().GoldUp_Skill_Use = true;
    Player().GameGoldUpTime = 65.5;
    // More than a minute is shown in minutes, less in seconds: 65.5 seconds read "1m", and after a
    // wait of 6 seconds "59". The run pays 8 instead of 4.
    EXPECT_THAT(Play(R"(
        print "GoldUp Skill Label"
        print "Quest Row/Gold Label"
        tap "Quest Texture"
        wait 6
        print "GoldUp Skill Label"
    )"),
                ElementsAre("1m", "8", "59"));
    EXPECT_EQ(Player().m_Gold, 8);

    // The boost is still switched on from the save, but now ends before the 2 second run does.
    // That run pays the plain 4, which makes 8 + 4 = 12.
    Player().GameGoldUpTime = 2;
    EXPECT_THAT(Play("tap 'Quest Texture'\nwait 3\nprint 'Quest Row/Gold Label'"), ElementsAre("4"));
    EXPECT_EQ(Player().m_Gold, 12);
    EXPECT_FALSE(Player().GoldUp_Skill_Use);
}

} // namespace
} // namespace ruvenhall
