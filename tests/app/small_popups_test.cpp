/*
 * Opens small popups directly through the UI manager on a freshly made save, then presses their
 * buttons by script and checks the player state, the quit flag and what stays on screen. The
 * fixture saves the sample before it starts the game, because the game reads that folder as it
 * starts.
 */
#include "app/hosted_game.h"
#include "platform/notifications.h"
#include "play/sample_players.h"
#include "ui/rewards/ui_gdpr_popup.h"
#include "ui/rewards/ui_helper_panel.h"
#include "ui/rewards/ui_update_popup.h"

namespace ruvenhall {
namespace {

class SmallPopups : public HostedGame {
protected:
    SmallPopups() {
        SaveSample(SamplePlayers::Fresh);
        Start();
    }
};

// Cancel on the first page leads to the second. Cancel there keeps the consent, while OK there
// clears it and quits the game.
TEST_F(SmallPopups, ConsentIsWithdrawnOnlyOnTheSecondPage) {
    Player().m_gdpr_agree = true;
    Ui().GDPR->SetActive(true);
    Play("wait 0.5\ntap first_Button_cancel\ntap second_Button_cancel");
    EXPECT_TRUE(Player().m_gdpr_agree);

    Ui().GDPR->SetActive(true);
    Play("wait 0.5\ntap first_Button_cancel\ntap second_Button_ok");
    EXPECT_FALSE(Player().m_gdpr_agree);
    EXPECT_TRUE(driver->HasQuit());
}

// The back key only swaps the first message for the second, and the game runs on until the button
// is tapped.
TEST_F(SmallPopups, TheUpdateNoticeShowsItsFollowUpAndItsButtonQuits) {
    Ui().UpdatePopup->SetActive(true, "first", "second");
    Play("key back\nwait 0.5\nexpect 'UpdatePanel/Message Label' second");
    EXPECT_FALSE(driver->HasQuit());
    Play("tap 'UpdatePanel/Yes Sprite'");
    EXPECT_TRUE(driver->HasQuit());
}

TEST_F(SmallPopups, TheGuideEntersWhenInterruptedAndAnswersOneTap) {
    int taps = 0;
    Ui().Helper->SetActive(true, "first");
    // This second call comes while the first message is still entering. Two taps follow, but the
    // callback may run only once.
    Ui().Helper->SetActive(true, "second", [&taps] { ++taps; });
    Play("wait 1\ntap 'Helper Panel/Black BG'\ntap 'Helper Panel/Black BG'");
    EXPECT_TRUE(Shown("Tovina Sprite"));
    EXPECT_EQ(taps, 1);

    Ui().Helper->FingerAction(true, Vec3(0, -800, 0));
    Play("wait 0.3");
    // Dismissed 0.3 seconds after the finger was asked for, so both the finger and the panel must
    // go even if they are still moving.
    Ui().Helper->Dismiss();
    Play("wait 2");
    EXPECT_FALSE(Shown("Finger Sprite"));
    EXPECT_FALSE(Shown("Helper Panel"));
}

TEST_F(SmallPopups, RemindersWaitForTheDevicesPermission) {
    struct AskingDevice : Notifications {
        // From API level 33 Android asks the user before an app may post notifications.
        int ApiLevel() const override { return 33; }
        Permission RequestPermission(PermissionHandler granted, PermissionHandler) override {
            grant = granted;
            return Permission::Asked;
        }
        int Schedule(const Notification&) override { return 1; }
        void Cancel(int) override {}
        void CancelAll() override {}

        PermissionHandler grant;
    } device;
    device.Install();

    Play("tap 'Option Sprite'\nwait 0.5\ntap 'Push Sprite'");
    // An empty handler shows that the first tap asked for nothing. The second tap asks, and Alarm
    // stays 1 until the stored handler reports the grant, which sets it to 0.
    EXPECT_FALSE(device.grant);
    Play("tap 'Push Sprite'\nkey back");
    EXPECT_EQ(Player().Alarm, 1);
    device.grant("notifications");
    EXPECT_EQ(Player().Alarm, 0);
}

} // namespace
} // namespace ruvenhall
