#include "engine/device.h"
#include "platform/desktop_shell.h"
#include "platform/notifications.h"
#include "platform/stand_ins/stand_in.h"
#include "platform/whole_file.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace ruvenhall {

namespace {

constexpr const char* ScheduleFile = "Reminders.json";
constexpr int RecentApiLevel = 33;

struct Entry {
    int id = 0;
    /// Microseconds of the device's clock.
    std::int64_t due = 0;
    std::string title;
    std::string message;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Entry, id, due, title, message)
};

struct StoredSchedule {
    /// Ids are never used twice, since the game cancels old ones.
    unsigned lastId = 0;
    std::vector<Entry> entries;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(StoredSchedule, lastId, entries)
};

std::int64_t Now() {
    return Device::Now().time_since_epoch().count();
}

/// A schedule in the data folder, shown through the desktop's notifier while the game is minimised. Nothing
/// runs while the game is closed, and what fell due meanwhile is dropped: the player is back.
class ReminderSchedule : public StandInComponent, public Notifications {
public:
    /// The last reminders are scheduled as the game quits, when no further frame comes.
    ~ReminderSchedule() override { Flush(); }

    int ApiLevel() const override { return RecentApiLevel; }
    /// The desktop lets every program notify.
    Permission RequestPermission(PermissionHandler, PermissionHandler) override {
        return Permission::Allowed;
    }

    int Schedule(const Notification& notification) override {
        const int id = static_cast<int>(++m_schedule.lastId);
        m_schedule.entries.push_back(
            {id, Now() + notification.delay.count(), notification.title, notification.message});
        m_changed = true;
        return id;
    }

    void Cancel(int id) override {
        Remove([id](const Entry& entry) { return entry.id == id; });
    }

    void CancelAll() override {
        Remove([](const Entry&) { return true; });
    }

private:
    static bool IsDue(const Entry& entry) { return entry.due <= Now(); }

    void OnCreate() override {
        if (const auto bytes = ReadWholeFile(m_file)) {
            try {
                m_schedule = nlohmann::json::parse(*bytes).get<StoredSchedule>();
            } catch (const nlohmann::json::exception&) {
                m_changed = true;
            }
        }
        Remove(IsDue);
    }

    void OnUpdate() override { Flush(); }

    void OnBackground() override {
        // After a long sleep several reminders of one series are due, and the player is told once.
        const Entry* shown = nullptr;
        for (const Entry& entry : m_schedule.entries)
            if (IsDue(entry) && (!shown || shown->message != entry.message)) {
                DesktopShell::Notify(entry.title, entry.message);
                shown = &entry;
            }
        Remove(IsDue);
        Flush();
    }

    void Remove(const std::function<bool(const Entry&)>& matches) {
        if (std::erase_if(m_schedule.entries, matches) > 0)
            m_changed = true;
    }

    /// A whole series is scheduled in one frame and written once.
    void Flush() {
        if (std::exchange(m_changed, false))
            KeepText(
                m_file,
                nlohmann::json(m_schedule).dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

    const std::string m_file = DataFile(ScheduleFile);
    StoredSchedule m_schedule;
    bool m_changed = false;
};

} // namespace

Notifications& Notifications::StandIn() {
    return TheStandIn<ReminderSchedule>("Reminder Schedule");
}

} // namespace ruvenhall
