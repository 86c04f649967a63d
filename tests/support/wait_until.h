#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace ruvenhall {

/// Lets real time pass, for another thread or process, until `done`. Returns false when that never comes.
inline bool WaitUntil(const std::function<bool()>& done) {
    for (int tries = 0; tries < 20'000; ++tries) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

} // namespace ruvenhall
