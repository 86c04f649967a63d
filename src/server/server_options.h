#pragma once

#include "constants/build_settings.h"
#include "foundation/date_time.h"
#include "platform/endpoint.h"

#include <functional>
#include <string>
#include <vector>

namespace ruvenhall {

struct ServerOptions {
    /// The folder of the database.
    std::string dataFolder;
    std::string bindAddress = Loopback;
    /// 0 takes a free port.
    int rankingPort = 0;
    int supportPort = 0;
    std::string key{BuildSettings::ConnectionKey};
    /// An older game is told to update.
    std::string minimumVersion = "0.0.0";
    /// What a nickname may not contain.
    std::vector<std::string> forbiddenWords;
    /// The local time, asked for on the server's own thread. Without a clock, time stands still at tick 0.
    std::function<DateTime()> clock = [] { return DateTime(); };
};

} // namespace ruvenhall
