#pragma once

#include "foundation/component_singleton.h"
#include "foundation/enums.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ruvenhall {

class Template;

/// The templates that the game instantiates, by name. Those of every battle are loaded at the title scene;
/// the many unit models and effects only when they are first asked for.
class ResourcesMgr : public ComponentSingleTon<ResourcesMgr> {
public:
    struct LoadInfo {
        /// The load has been tried, and is not tried again.
        bool IsLoad = false;
        const Template* GameObj = nullptr;
    };

    /// The templates that are loaded at once. Each is named like the last piece of its path.
    static constexpr std::array<std::string_view, 13> EagerPaths{
        "Prefab/HP_Bar",           "Prefab/Shadow",
        "Prefab/Damage",           "Prefab/Gold Drop Panel",
        "Prefab/Level Up Panel",   "Prefab/Goods Plus Panel",
        "Prefab/Gold Move",        "Effect/Card/Global-NewDragon",
        "Effect/Card/Global-Bre",  "Effect/Efx-Hit",
        "Effect/Efx-QuestUpgrade", "Effect/Efx-Revival",
        "Effect/Efx-Hamer",
    };

    /// Builds the table, for which the design tables must be loaded. Rows that share a name share its entry.
    bool Initialize();

    /// The template of that name; null when the name is unknown or its resource is missing. `type` picks the
    /// folder of one that is not loaded yet.
    const Template* GetObject(std::string_view name, ResourcesType type);

private:
    std::map<std::string, LoadInfo, std::less<>> m_ObjectPrefab;
};

} // namespace ruvenhall
