/*
 * Plays the game's start-up from different files on disk and device locales, and checks what the
 * player meets before the main screen. A test first arranges the files, then Drive runs a script
 * and returns the texts it printed or read. Where a test drives more than once, the later run
 * starts from the files the earlier one left, so the order matters.
 */
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "play/play_fixture.h"

#include <filesystem>

namespace ruvenhall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class StartUpTest : public PlayFixture {
protected:
    // Holds no tap, so a run gets through only if nothing on the way needs an answer.
    static constexpr const char* ToMainScreen = "until 'Quest Sprite'";

    static std::string Content(const char* file) {
        return Util::ByteToString(Util::FileToByteArray(file).value());
    }
};

TEST_F(StartUpTest, ANewPlayerReadsTheStoryOnceAndSeesNoTerms) {
    RemoveFiles();
    EXPECT_THAT(Drive(Script("story")),
                ElementsAre(StartsWith("For a hundred years"), StartsWith("The king's")));
    EXPECT_EQ(Player().Story, 1);
    EXPECT_FALSE(Util::FileExists("Clause"));
    Drive(ToMainScreen);
}

TEST_F(StartUpTest, AKoreanDeviceGoesOnOnlyWithBothTermsTickedAndAsksOnce) {
    Save();
    Drive(R"(
        until Terms
        wait 0.1
        tap "Top Check Box Sprite"
        tap "Top Ok Sprite"
        tap "Bottom Ok Sprite"
        wait 5
        tap "Bottom help"
    )",
          "--locale ko_KR");
    EXPECT_FALSE(Util::FileExists("Clause"));

    // One tap in each half is enough here, and the game goes on without another. The run before
    // tapped the top half twice and the bottom once, and the terms stayed open.
    Drive(R"(
        until Terms
        wait 0.1
        tap "Top Ok Sprite"
        tap "Bottom Check Box Sprite"
        until "Quest Sprite"
    )",
          "--locale ko_KR");
    EXPECT_EQ(Content("Clause"), "\x01");
    Drive(ToMainScreen, "--locale ko_KR");
}

TEST_F(StartUpTest, AEuropeanPlayerAnswersTheConsentFormBeforeTheTitle) {
    Save();
    Drive(R"(
        until "Consent Allow"
        wait 30
        tap "Consent Allow"
        until Logo
        until "Quest Sprite"
    )",
          "--locale de_DE");
    EXPECT_TRUE(Player().m_gdpr_agree_new);
}

TEST_F(StartUpTest, ADamagedSaveIsKeptAndTheBackupTakesItsPlace) {
    Player().m_Carat_New = 4321;
    // Only the backup holds 4321, so printing that number later shows which file was loaded.
    Util::ByteArrayToFile(BackupFileName, Player().AllSaveBytes(false));
    data.Write(SaveFileName, "damaged once");
    // A game that is closed before the main screen has saved must not start over the next time.
    Drive("until Logo");
    EXPECT_THAT(Drive("until 'Quest Sprite'\nprint 'Goods Group/Carat Label'"), ElementsAre("4321"));

    data.Write(SaveFileName, "damaged twice");
    Drive(ToMainScreen);
    // The second damaged save gets a numbered name, so the first one kept is not overwritten.
    EXPECT_EQ(Content("UserData.damaged"), "damaged once");
    EXPECT_EQ(Content("UserData.damaged-2"), "damaged twice");

    // A full disk had no room for the backup's copy, which leaves no save at all.
    std::filesystem::remove(Util::pathForDocumentsFile(SaveFileName));
    EXPECT_THAT(Drive("until 'Quest Sprite'\nprint 'Goods Group/Carat Label'"), ElementsAre("4321"));
}

TEST_F(StartUpTest, WithBothFilesDamagedANewPlayerIsToldWhereTheyAreKept) {
    data.Write(SaveFileName, "the save");
    data.Write(BackupFileName, "the backup");
    const Answers answers = Drive(R"(
        until "Lost Save Panel"
        wait 30
        print "Files Label"
        tap "Lost Save Panel/Yes Sprite"
        until "Story Panel"
    )");
    // The label is printed before the story opens, so it is the first answer.
    EXPECT_THAT(answers.at(0), HasSubstr(data.Path()));
    EXPECT_EQ(Content("UserData.damaged"), "the save");
    EXPECT_EQ(Content("RData.damaged"), "the backup");
    EXPECT_EQ(Player().m_Stage, 1);
}

} // namespace
} // namespace ruvenhall
