/*
 * Tests the checkers that a soak run relies on: SaveFaults for the player's state, CopyData for
 * the saved files, and BackKeyFaults for the answers of a script made by BackKeyScript. Each
 * checker is given good input, on which it must stay silent or copy exactly, and the two that
 * report faults also get broken input, for which they must name what is wrong. The back key's
 * input comes partly from real sessions and partly from screen trees written by hand.
 */
#include "soak/soak.h"
#include "foundation/util.h"
#include "platform/whole_file.h"
#include "play/play_fixture.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace ruvenhall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SoakTest = PlayFixture;

TEST_F(SoakTest, EverySamplePlayerHoldsWhatASaveMust) {
    for (const auto make :
         {SamplePlayers::Fresh, SamplePlayers::Middle, SamplePlayers::Late, SamplePlayers::Top}) {
        make();
        EXPECT_THAT(SaveFaults(Player()), IsEmpty());
    }
}

TEST_F(SoakTest, EachBrokenRuleOfASaveIsNamed) {
    const struct {
        std::function<void(PlayerMgr&)> spoil;
        const char* fault;
    } cases[] = {
        {[](PlayerMgr& player) { player.m_Gold = -5; }, "the gold balance is -5"},
        {[](PlayerMgr& player) { player.m_SoulStone_New = -1; }, "the soul stone balance is -1"},
        {[](PlayerMgr& player) { player.ItemTicket(2) = -1; }, "-1 item tickets of rank 2"},
        {[](PlayerMgr& player) { player.Soldier.clear(); }, "the squad is empty"},
        {[](PlayerMgr& player) { player.SoldierTeam.push_back(player.Soldier.back()); },
         "twice, in the storage"},
        {[](PlayerMgr& player) {
             // A new record of the same kind counts as a duplicate too, so the check has to
             // compare kinds and not only pointers.
             player.Soldier.push_back(std::make_shared<SoldierCellData>(player.Soldier.front()->DB));
         },
         "twice, in the squad"},
    };
    for (const auto& [spoil, fault] : cases) {
        // Rebuilds the player for each case, so that one spoiled field does not carry over to the
        // next.
        SamplePlayers::Late();
        spoil(Player());
        // ElementsAre with a single matcher also fails on extra faults, so each spoiled rule must
        // be reported once and alone.
        EXPECT_THAT(SaveFaults(Player()), ElementsAre(HasSubstr(fault))) << fault;
    }
}

TEST_F(SoakTest, TheDataIsCopiedAsTheSavesLeftItEvenWhileTheLastOneIsSyncing) {
    // The folder's sync of the second save takes a while, and meanwhile the first one keeps a second name.
    FileCalls slow;
    // Stretches each sync by 50 milliseconds, which keeps the second save unfinished when CopyData
    // starts.
    slow.sync = [](int file) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return ::fsync(file);
    };
    const std::string save = Util::pathForDocumentsFile(SaveFileName);
    ASSERT_TRUE(WriteWholeFile(save, std::vector<std::uint8_t>{1}));
    ASSERT_TRUE(WriteWholeFileSoon(save, std::vector<std::uint8_t>{2}, slow));

    const TemporaryFolder copy;
    CopyData(data.Path(), copy.Path());
    // Lets the write in the background end before the copy is examined.
    SettleWrites();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(copy.Path()))
        names.push_back(entry.path().filename().string());
    // The copy must hold the save and no second name left from the write in progress, and its
    // content must be the second save's single byte, 2.
    EXPECT_THAT(names, ElementsAre(SaveFileName));
    EXPECT_EQ(ReadWholeFile((std::filesystem::path(copy.Path()) / SaveFileName).string()),
              std::vector<std::uint8_t>{2});
}

TEST_F(SoakTest, TheBackKeyLeadsHomeFromTwoScreensDeepInThreePresses) {
    const HomeMessages messages = LoadHomeMessages();
    // Two presses close the two screens and the third brings up the quit question. Four presses
    // therefore reach it, while two end before it and must be reported.
    const std::string twoDeep = "tap 'Option Sprite'\nwait 0.5\ntap 'Language Sprite'\nwait 0.5\n";
    EXPECT_THAT(BackKeyFaults(Play(twoDeep + BackKeyScript(4)), messages, false), IsEmpty());
    EXPECT_THAT(BackKeyFaults(Play(twoDeep + BackKeyScript(2)), messages, false),
                ElementsAre(HasSubstr("2 presses of the back key did not reach the question")));
}

TEST_F(SoakTest, AScreenThatOpensAboveTheQuitQuestionClosesBeforeIt) {
    // The back key asks whether to quit while the revival's cover shows, and the revival then opens the
    // player's account above the question.
    Player().m_Stage = 41;
    Player().m_AdFree = true;
    const Answers answers = Play(R"(
        tap "Revival Sprite"
        wait 0.5
        tap "Revival Start Sprite"
        key back
        until "Loading Panel" 6
        wait 0.4
    )" + BackKeyScript(5));
    EXPECT_THAT(BackKeyFaults(answers, LoadHomeMessages(), false), IsEmpty());
    // The presses during the effect must not have cancelled the revival or started another.
    EXPECT_EQ(Player().m_RevivalCount, 1);
}

TEST_F(SoakTest, TheBackKeyMayCloseTheGameOnlyFromTheNoticeThatItCloses) {
    Save();
    // The game is expected to quit during this script, so the outcome is taken with its error text
    // instead of the answers alone.
    const Outcome outcome = Run(R"(
        until "Quest Sprite"
        tap "Option Sprite"
        wait 0.5
        tap "Language Sprite"
        wait 0.5
        tap "Lang_7/Radio Sprite"
        tap OK_Sprite
        wait 0.5
    )" + BackKeyScript(3));
    ASSERT_THAT(outcome.errors, HasSubstr("the game has quit"));
    EXPECT_THAT(BackKeyFaults(outcome.answers, LoadHomeMessages(), true), IsEmpty());
    // The last argument says that the game closed. An ordinary session from the main screen does
    // not end on the notice, so the same claim must be reported as a fault here.
    EXPECT_THAT(BackKeyFaults(Play(BackKeyScript(3)), LoadHomeMessages(), true),
                ElementsAre(HasSubstr("closed the game from: ")));
}

TEST_F(SoakTest, TheQuitQuestionMustComeAndGoOnTheMainScreen) {
    // A tree dump with the question but no main screen under it. Nothing follows it, so the
    // checker must report both where the question came and that it did not close.
    const std::vector<std::string> quitAlone = {"UI Root (0, 0)", "  Popups (360, 640)",
                                                "    Message Label (360, 806) \"Quit the game?\""};
    std::vector<std::string> thenNothing = quitAlone;
    // Adds a second dump, of a bare root. Now the question does go away, but still without a main
    // screen behind it, which changes the second fault.
    thenNothing.emplace_back("UI Root (0, 0)");
    EXPECT_THAT(BackKeyFaults(quitAlone, LoadHomeMessages(), false),
                ElementsAre(HasSubstr("came away from the main screen"), HasSubstr("did not close")));
    EXPECT_THAT(BackKeyFaults(thenNothing, LoadHomeMessages(), false),
                ElementsAre(HasSubstr("came away from the main screen"),
                            HasSubstr("closed the question whether to quit away from the main screen")));
}

} // namespace
} // namespace ruvenhall
