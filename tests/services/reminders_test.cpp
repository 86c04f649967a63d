/*
 * Checks which reminders PushMgr schedules, replaces and cancels as game time passes. Most tests
 * install a FakeNotifications first, so that each schedule lands in a map they can read as delays
 * in days. The desktop test installs none and reads what the default notifier prints. Time moves
 * only through the engine's clock, so a test covers weeks without waiting.
 */
#include "platform/notifications.h"
#include "services/push_mgr.h"
#include "services_fixture.h"

namespace ruvenhall {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Ids rise from 1 and are not reused after a cancel, so the map's order is the order of
// scheduling, and Days() lists the delays in that order.
struct FakeNotifications : Notifications {
    int ApiLevel() const override { return level; }
    Permission RequestPermission(PermissionHandler, PermissionHandler) override {
        return Permission::Allowed;
    }
    int Schedule(const Notification& notification) override {
        scheduled[++lastId] = notification;
        return lastId;
    }
    void Cancel(int id) override { scheduled.erase(id); }
    void CancelAll() override { scheduled.clear(); }

    // Dividing by a floating-point 24h keeps fractions: a delay of 36 hours gives 1.5.
    std::vector<double> Days() const {
        std::vector<double> days;
        for (const auto& [id, notification] : scheduled)
            days.push_back(notification.delay / 24.0h);
        return days;
    }

    int level = 30;
    int lastId = 0;
    std::map<int, Notification> scheduled;
};

struct RemindersTest : ServicesFixture {
    static PushMgr& Push() { return PushMgr::Instance(); }
    void Pass(std::chrono::seconds time) { engine->SetClock(Device::Now() + time); }

    /// What reaches the desktop's notifier after this long in the background.
    std::string ShownAfter(std::chrono::seconds time) {
        testing::internal::CaptureStdout();
        Pass(time);
        engine->TickBackground();
        return testing::internal::GetCapturedStdout();
    }

    FakeNotifications device;
};

TEST_F(RemindersTest, TheFreeBoxReplacesEverythingByItsSeries) {
    device.Install();
    // Fills the device with the other series first; were it not cleared, its 1, 3, 5 would stand
    // before the thirteen delays expected below.
    Push().SendPush_HighStage();
    player.m_Language = Language::KR;
    Push().SendPush_GetFreeBox();
    EXPECT_THAT(device.Days(), ElementsAre(1, 3, 5, 7, 10, 13, 16, 20, 25, 30, 35, 40, 50));
    const Reminder last = player.freeBoxReminders.back();
    EXPECT_EQ(last.time, DateTime::Now().AddDays(50));
    EXPECT_EQ(device.scheduled.at(last.id).title, "Ruvenhall - 방치형 RPG");

    // At this API level the series shrinks to its first reminder, and the thirteen from the call
    // above must be gone too.
    device.level = 18;
    Push().SendPush_GetFreeBox();
    EXPECT_THAT(device.Days(), ElementsAre(1));
    // With this value both calls schedule nothing, and the reminder still pending is removed.
    player.Alarm = 1;
    Push().SendPush_GetFreeBox();
    Push().SendPush_HighStage();
    EXPECT_THAT(device.Days(), ElementsAre());
}

TEST_F(RemindersTest, TheFirstHighStageReminderNeedsASquadWithSomeWayToGo) {
    device.Install();
    player.m_Stage = 500;
    Push().SendPush_HighStage();
    EXPECT_THAT(device.Days(), ElementsAre(1, 3, 5));

    // A low stage with a strong soldier adds a reminder in front of the fixed three.
    // CheckHighStage() counts minutes, so 720 would stand as 0.5 days.
    player.m_Stage = 1;
    player.Soldier.front()->Level = 200;
    ASSERT_GT(player.CheckHighStage(), 6);
    Push().SendPush_HighStage();
    EXPECT_THAT(device.Days(),
                ElementsAre(testing::DoubleNear(player.CheckHighStage() / 1440, 1e-6), 1, 3, 5));
    Push().ClearPush_HighStage();
    EXPECT_THAT(device.Days(), ElementsAre());
}

TEST_F(RemindersTest, PlayingCancelsTheRemindersThatHaveComeClose) {
    device.Install();
    Push().SendPush_GetFreeBox();
    // The times are steps that add up: the checks fall 10 s and 9 s before the first day is over,
    // at its end, and 1 s after it.
    const std::pair<std::chrono::seconds, std::size_t> leftAfter[] = {
        {24h - 10s, 13}, {1s, 12}, {9s, 12}, {1s, 11}};
    for (const auto& [time, left] : leftAfter) {
        Pass(time);
        Push().PushUpdate();
        EXPECT_EQ(device.scheduled.size(), left);
        // The player's own records must agree with the device on how many reminders are still on.
        EXPECT_EQ(std::ranges::count(player.freeBoxReminders, true, &Reminder::on), left);
    }
}

TEST_F(RemindersTest, TheDesktopKeepsTheScheduleAcrossRunsAndShowsEachReminderOnce) {
    const std::string reminder = "Notification: Ruvenhall - Idle RPG: " + DBMgr::GetText("1000000934") + "\n";
    Push().SendPush_GetFreeBox();

    // The first falls due while the game is closed.
    EngineOptions nextRun = Options();
    // The data folder and the player outlive the restart. Two days on, the reminder of day 1 has
    // passed and that of day 3 is 24 hours away.
    nextRun.clock += 48h;
    Restart(nextRun);
    Push().ClearPush_HighStage();
    EXPECT_EQ(ShownAfter(24h - 1s), "");
    EXPECT_EQ(ShownAfter(1s), reminder);
    EXPECT_EQ(ShownAfter(1s), "");

    // Cancels the reminder of day 5, so the next 48 hours stay silent. The 2400 hours after that
    // pass all ten remaining ones, yet the text appears once.
    Notifications::Get().Cancel(player.freeBoxReminders[2].id);
    EXPECT_EQ(ShownAfter(48h), "");
    EXPECT_EQ(ShownAfter(2400h), reminder);
}

} // namespace
} // namespace ruvenhall
