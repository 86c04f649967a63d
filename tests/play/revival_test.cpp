/*
 * Plays the revival screen through scripts and then reads the player behind it. The fixture fixes
 * the stage, team level and honor, so the preview on screen and the amount paid can be checked
 * against the same sum. One test follows a whole revival from preview to reset, and the other
 * disturbs the effect with the back key and checks that the revival still happens once.
 */
#include "foundation/util.h"
#include "play/play_fixture.h"

namespace ruvenhall {
namespace {

class RevivalScreen : public PlayFixture {
protected:
    /// At stage 41 with team level 1, a revival pays 432 honor and a bonus of 43.
    RevivalScreen() {
        Player().m_Stage = 41;
        Player().m_SoldierTeamLevel = 1;
        Player().m_Honor_New = 0;
        Player().m_AdFree = true;
    }
};

TEST_F(RevivalScreen, PaysWhatItPreviewsAndStartsOver) {
    Player().m_RevivalCount = 1;
    Player().Soldier[0]->Level = 9;
    Play(R"(
        tap "Revival Sprite"
        wait 0.5
        expect "Revival Reward Label" '432 + 43 ( 10% )'
        tap "Revival Start Sprite"
        until "Review Panel" 6
        wait 1.5
        tap "Review Panel/Esc Sprite"
        expect "Revival Count Label" "Revivals : 2"
        expect "Revival Quest Reward Bonus Label" "Quest Gold Bonus : 200%"
        tap "Soldier Team Honor Buff Explan Sprite"
        expect "Explan Label" "Each Team Level adds 10% to the Honor of a revival."
        tap "Player Info Panel/Esc Sprite"
        tap "Soldier Sprite"
    )");
    // The honor began at 0, so the balance is the payment alone: 432 plus 10% of it, 43.2 cut to
    // 43, makes 475.
    EXPECT_EQ(Player().m_Honor_New, 475);
    EXPECT_EQ(Player().m_Stage, 1);
    EXPECT_EQ(Player().LastHighStage, 41);
    EXPECT_EQ(Player().Soldier[0]->Level, 1);
    EXPECT_TRUE(Util::FileExists(BackupFileName));
}

TEST_F(RevivalScreen, ClosedAndOpenedDuringItsEffectRevivesOnce) {
    Play(R"(
        tap "Revival Sprite"
        wait 0.5
        tap "Revival Start Sprite"
        key back
        tap "Revival Sprite"
        wait 0.5
        tap "Revival Start Cover Sprite"
        key back
        tap "Option Sprite"
        until "Player Info Panel" 6
        wait 6
        # The revival's own close must have left the options on the stack.
        key back
        key back
        tap "Soldier Sprite"
    )");
    // Reopening the screen and tapping its cover while the effect runs must neither count nor pay
    // a second time.
    EXPECT_EQ(Player().m_RevivalCount, 1);
    EXPECT_EQ(Player().m_Honor_New, 475);
}

} // namespace
} // namespace ruvenhall
