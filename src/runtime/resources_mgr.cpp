/*
 * Keeps templates by name. Initialize loads the eager paths and merely lists the names from the
 * soldier and effect tables, which GetObject loads on first request; a name not listed gives null,
 * so Initialize has to come first.
 */
#include "runtime/resources_mgr.h"

#include "engine/resources.h"
#include "foundation/db_mgr.h"

namespace ruvenhall {

namespace {

const Template* Load(const std::string& name, ResourcesType type) {
    if (type == ResourcesType::None)
        return nullptr;
    return Resources::LoadTemplate((type == ResourcesType::Soldier ? "Prefab/Object/" : "Effect/Prefab/") +
                                   name);
}

} // namespace

bool ResourcesMgr::Initialize() {
    m_ObjectPrefab.clear();
    // The key is the part after the last slash, or the whole path if it has none.
    for (const std::string_view path : EagerPaths)
        m_ObjectPrefab.emplace(path.substr(path.rfind('/') + 1),
                               LoadInfo{true, Resources::LoadTemplate(path)});
    // try_emplace leaves an existing entry alone, so an eagerly loaded template is kept.
    for (const DBSoldier& soldier : DBMgr::GetAll<DBSoldier>())
        m_ObjectPrefab.try_emplace(soldier.ModelName);
    for (const DBEffect& effect : DBMgr::GetAll<DBEffect>())
        m_ObjectPrefab.try_emplace(effect.Name);
    return true;
}

const Template* ResourcesMgr::GetObject(std::string_view name, ResourcesType type) {
    const auto entry = m_ObjectPrefab.find(name);
    if (entry == m_ObjectPrefab.end())
        return nullptr;
    // The entry is marked as loaded even if the result is null, so the type given in the first
    // request decides for later ones.
    if (!entry->second.IsLoad)
        entry->second = {true, Load(entry->first, type)};
    return entry->second.GameObj;
}

} // namespace ruvenhall
