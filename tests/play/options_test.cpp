/*
 * Checks that the option panel's switches and the language are kept across restarts. Each Play is
 * a full run of the game on the same data folder, so a second Play sees what the first one saved.
 * The sound switches and the player are read in the test's own process, after Play has loaded the
 * save.
 */
#include "foundation/db_mgr.h"
#include "foundation/enum_names.h"
#include "play/play_fixture.h"
#include "runtime/sound_mgr.h"
#include "widgets/text_table.h"

namespace ruvenhall {
namespace {

using testing::Contains;
using testing::HasSubstr;
using OptionsPanel = PlayFixture;

TEST_F(OptionsPanel, SwitchesLastAcrossARestart) {
    // The tree is printed before the taps, so it shows what the run before left, while the checks
    // on the saved values see the flipped state.
    constexpr std::string_view flipAll = R"(
        tap "Option Sprite"
        wait 0.5
        tree "Option Panel"
        tap "Sound Effect Sprite"
        tap "BG Sound Sprite"
        tap "Push Sprite"
    )";
    const SoundMgr& sound = SoundMgr::Instance();
    // Here on is the state at the start of the run: the first run finds the switches on and turns
    // them off, the second does the reverse.
    for (const bool on : {true, false}) {
        const Answers shown = Play(flipAll);
        for (const std::string icon : {"sound", "sound_bgm", "push"})
            EXPECT_THAT(shown, Contains(HasSubstr("icon_" + icon + (on ? "_1" : "_2"))));
        EXPECT_EQ(sound.IsSoundEffect, !on);
        EXPECT_EQ(sound.IsBGSound, !on);
        EXPECT_EQ(Player().Alarm, on ? 1 : 0);
    }
}

TEST_F(OptionsPanel, OnlyAConfirmedChangeOfLanguageClosesTheGameAndIsKept) {
    constexpr std::string_view openPicker = R"(
        tap "Option Sprite"
        wait 0.5
        tap "Language Sprite"
        wait 0.5
    )";
    // Picks a language but leaves with the back key, then confirms without a new choice. Had the
    // game closed at OK_Sprite, the following tap would fail and Play would throw.
    Play(std::string(openPicker) + R"(
        tap "Lang_7/Radio Sprite"
        key back
        tap "Language Sprite"
        wait 0.5
        tap OK_Sprite
        tap "Option Panel/Esc Sprite"
    )");
    EXPECT_EQ(Player().m_Language, Language::US);

    Play(std::string(openPicker) + R"(
        tap "Lang_14/Radio Sprite"
        tap OK_Sprite
        wait 0.5
        tap "One Panel/Yes Sprite"
    )");
    EXPECT_EQ(Player().m_Language, Language::ZH_S);

    // The game starts again in the language that was chosen.
    const Answers entry = Play(std::string(openPicker) + "print 'Language Panel/Title Label'\ntree Lang_14");
    // The test's own table is switched just to fetch the expected title. It must be set back, or
    // the comparison with the US title below would compare a text with itself.
    TextTable::SetLanguage(NameOf(Language::ZH_S));
    const std::string title = DBMgr::GetText("1000002565");
    TextTable::SetLanguage(NameOf(Language::US));
    ASSERT_FALSE(entry.empty());
    EXPECT_EQ(entry.front(), title);
    EXPECT_NE(title, DBMgr::GetText("1000002565"));
    EXPECT_THAT(entry, Contains(HasSubstr("繁體中文")));
    EXPECT_THAT(entry, testing::Not(Contains(HasSubstr("Cover"))));
}

} // namespace
} // namespace ruvenhall
