#pragma once

#include "foundation/component_singleton.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall {

/// Keeps the floating labels and the coins ready, so that none is built during play. Whoever takes one
/// activates it, and it deactivates itself when it is done.
class ObjectPooling : public ComponentSingleTon<ObjectPooling> {
public:
    /// Moves under "UI Root" and builds the pools "Damage", "Gold Drop Panel", "Level Up Panel",
    /// "Goods Plus Panel" and "Gold Move".
    bool Initialize();
    /// Builds a pool of copies of the template `key`.
    bool Add(const std::string& key, int amount);
    /// The pool's first free object; null when all are in use or there is no such pool.
    Object* GetObject(std::string_view key) const;

private:
    std::map<std::string, std::vector<Handle<Object>>, std::less<>> m_Pool;
};

} // namespace ruvenhall
