/*
 * Builds fixed sets of inactive copies and lends them out without any bookkeeping: a copy is free
 * while it is not active. `Initialize` has to run before the first `GetObject`, which finds
 * nothing in an empty pool. A set does not grow on demand, so callers must be ready for null.
 */
#include "battle/feedback/object_pooling.h"

#include "engine/template.h"
#include "runtime/resources_mgr.h"

#include <stdexcept>

namespace ruvenhall {

bool ObjectPooling::Initialize() {
    Owner().SetParent(&FindObject("UI Root"));
    Owner().position = {0, 0, 0};
    Owner().SetScale(1);
    m_Pool.clear();
    Add("Damage", 10);
    Add("Gold Drop Panel", 3);
    Add("Level Up Panel", 30);
    Add("Goods Plus Panel", 25);
    Add("Gold Move", 25);
    return true;
}

bool ObjectPooling::Add(const std::string& key, int amount) {
    const Template* pattern = ResourcesMgr::Instance().GetObject(key, ResourcesType::None);
    if (!pattern)
        throw std::runtime_error("there is no template \"" + key + '"');
    std::vector<Handle<Object>> copies;
    for (int i = 0; i < amount; ++i) {
        Object& copy = pattern->Instantiate(&Owner());
        copy.position = {0, 0, 0};
        copy.SetScale(1);
        // Deactivated at once, since an active copy would count as taken.
        copy.SetActive(false);
        copies.emplace_back(copy);
    }
    m_Pool[key] = std::move(copies);
    return true;
}

// Nothing is reserved: until the caller activates the object, the next call for the same key can
// return it again.
Object* ObjectPooling::GetObject(std::string_view key) const {
    if (const auto pool = m_Pool.find(key); pool != m_Pool.end())
        for (const Handle<Object>& copy : pool->second)
            if (!copy->ActiveInHierarchy())
                return copy.Get();
    return nullptr;
}

} // namespace ruvenhall
