#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ruvenhall {

/// A scene on its way in. Its progress holds at HoldPoint until activation is allowed.
struct SceneLoad {
    static constexpr float HoldPoint = 0.9f;

    std::string name;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

/// A scene is the file "Scene/<name>". Opening one destroys every object that is not kept across scenes.
namespace Scenes {

/// At once; for the host, before the first frame.
void Open(std::string_view name);
/// Over the next frames. It replaces a load that is still pending.
std::shared_ptr<SceneLoad> Load(std::string_view name);
const std::string& Current();

} // namespace Scenes

} // namespace ruvenhall
