#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ruvenhall {

/// An event that calls its listeners at once, in the order in which they were added. A listener must not add
/// another.
template <class... Arguments>
class Multicast {
public:
    void Add(std::function<void(Arguments...)> listener) { m_listeners.push_back(std::move(listener)); }

    void operator()(Arguments... arguments) const {
        for (const auto& listener : m_listeners)
            listener(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> m_listeners;
};

} // namespace ruvenhall
