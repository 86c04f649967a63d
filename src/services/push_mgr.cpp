/*
 * Turns two kinds of reminder into system notifications and keeps the flag, id and time of each in
 * `PlayerMgr`, where later calls find them to cancel. Both senders follow one path: clear the old
 * series, stop if the player wants none, compose one notification, then schedule it again and
 * again with different delays. Clearing the free box's series cancels every notification, so when
 * both series are wanted the free box's has to be sent first.
 */
#include "services/push_mgr.h"

#include "foundation/db_mgr.h"
#include "platform/notifications.h"
#include "player/player_mgr.h"

namespace ruvenhall {

namespace {

constexpr const char* FreeBoxText = "1000000934";
constexpr const char* HighStageText = "1000000960";

// Days counted from the moment of sending. A day's place here is also its slot in
// `freeBoxReminders`, which therefore needs 13 slots or more.
constexpr std::array FreeBoxDays{1, 3, 5, 7, 10, 13, 16, 20, 25, 30, 35, 40, 50};
// These fill slots 1 to 3 of `highStageReminders`, since slot 0 belongs to the reminder that is
// timed in minutes.
constexpr std::array HighStageDays{1, 3, 5};
/// A squad that is stuck sooner than this is no reason to call the player back.
constexpr float FewestHighStageMinutes = 6;
/// An older system gets only the first reminder of a series.
constexpr int SeriesApiLevel = 19;
constexpr int RemindersOff = 1;

/// How close to its time a reminder is cancelled: the first of a series, and the later ones.
constexpr TimeSpan FirstNotice{10 * TimeSpan::TicksPerSecond};
constexpr TimeSpan LaterNotice{48 * TimeSpan::TicksPerHour};

const char* GameTitle(Language language) {
    if (language == Language::KR)
        return "Ruvenhall - 방치형 RPG";
    if (language == Language::JA)
        return "Ruvenhall - 放置型RPG";
    return "Ruvenhall - Idle RPG";
}

Notification Compose(const char* text) {
    return {.title = GameTitle(PlayerMgr::Instance().m_Language),
            .message = DBMgr::GetText(text),
            .smallIconColor = {1, 0.5411765F, 0.16862746F, 1},
            .apilevel = Notifications::Get().ApiLevel()};
}

// The notification is taken by value, so setting its delay leaves the caller's copy ready for the
// next reminder of the series.
Reminder Schedule(Notification notification, TimeSpan delay) {
    notification.delay = std::chrono::milliseconds(delay.Ticks() / TimeSpan::TicksPerMillisecond);
    return {true, Notifications::Get().Schedule(notification), DateTime::Now() + delay};
}

// A first reminder due in 8 seconds is cancelled, and so is a later one due in 47 hours, while one
// due in 49 hours stays. An overdue one gives a negative difference and is cancelled too. Clearing
// `on` keeps the next frames from cancelling it again.
void CancelImminent(std::span<Reminder> series, DateTime currenttime) {
    TimeSpan notice = FirstNotice;
    for (Reminder& reminder : series) {
        if (reminder.on && reminder.time - currenttime < notice) {
            Notifications::Get().Cancel(reminder.id);
            reminder.on = false;
        }
        notice = LaterNotice;
    }
}

} // namespace

void PushMgr::SendPush_GetFreeBox() {
    // Clearing comes before the check of `Alarm`, so a call made after reminders were switched off
    // still removes the scheduled ones.
    ClearPush_GetFreeBox();
    PlayerMgr& player = PlayerMgr::Instance();
    if (player.Alarm == RemindersOff)
        return;
    const Notification notification = Compose(FreeBoxText);
    const std::size_t count = notification.apilevel < SeriesApiLevel ? 1 : FreeBoxDays.size();
    for (std::size_t slot = 0; slot < count; ++slot)
        player.freeBoxReminders[slot] = Schedule(notification, TimeSpan::FromDays(FreeBoxDays[slot]));
}

void PushMgr::SendPush_HighStage() {
    ClearPush_HighStage();
    PlayerMgr& player = PlayerMgr::Instance();
    if (player.Alarm == RemindersOff)
        return;
    const Notification notification = Compose(HighStageText);
    // The delay is the squad's remaining time itself: 45.5 minutes give a reminder in 45.5
    // minutes, and exactly 6 give none.
    if (const float minutes = player.CheckHighStage(); minutes > FewestHighStageMinutes)
        player.highStageReminders[0] = Schedule(notification, TimeSpan::FromMinutes(minutes));
    if (notification.apilevel < SeriesApiLevel)
        return;
    for (std::size_t slot = 0; slot < HighStageDays.size(); ++slot)
        player.highStageReminders[slot + 1] = Schedule(notification, TimeSpan::FromDays(HighStageDays[slot]));
}

void PushMgr::ClearPush_HighStage() {
    for (const Reminder& reminder : PlayerMgr::Instance().highStageReminders)
        Notifications::Get().Cancel(reminder.id);
}

void PushMgr::ClearPush_GetFreeBox() {
    Notifications::Get().CancelAll();
}

void PushMgr::PushUpdate() {
    PlayerMgr& player = PlayerMgr::Instance();
    const DateTime currenttime = DateTime::Now();
    CancelImminent(player.freeBoxReminders, currenttime);
    CancelImminent(player.highStageReminders, currenttime);
}

} // namespace ruvenhall
