#pragma once

#include "platform/device_service.h"

#include <array>
#include <chrono>
#include <functional>
#include <string>

namespace ruvenhall {

struct Notification {
    std::chrono::microseconds delay{0};
    std::string title;
    std::string message;
    /// Red, green, blue and alpha.
    std::array<float, 4> smallIconColor{1, 1, 1, 1};
    int apilevel = 0;
    int smallIcon = 0;
    bool multi = false;
    bool silent = false;
};

/// `Asked` means that the player is being asked, and that one of the two callbacks will give the answer.
enum class Permission { Asked, Allowed, Denied };

/// The notifications that the device shows at a later time.
class Notifications : public DeviceService<Notifications> {
public:
    using PermissionHandler = std::function<void(const std::string& permissionName)>;

    static Notifications& StandIn();

    /// The level of the device's operating system.
    virtual int ApiLevel() const = 0;
    virtual Permission RequestPermission(PermissionHandler granted, PermissionHandler denied) = 0;

    /// Returns the id by which it can be cancelled.
    virtual int Schedule(const Notification& notification) = 0;
    /// Does nothing for an id that has fired or been cancelled.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

} // namespace ruvenhall
