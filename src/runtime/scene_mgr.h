#pragma once

#include "engine/routine.h"
#include "foundation/component_singleton.h"
#include "foundation/enums.h"

#include <map>
#include <memory>
#include <string>

namespace ruvenhall {

struct SceneLoad;

/// Loads the next scene in the background, holds it until it is released, and quits the game in good order.
class SceneMgr : public ComponentSingleTon<SceneMgr> {
public:
    /// Builds the table of scenes; call it before the first `Go`.
    bool Initialize();

    /// Starts loading `next` 0.1 s from now. Without `allowSceneActivation` the load stops just short of
    /// replacing the current scene.
    void Go(SceneType next, bool allowSceneActivation);
    /// Releases a held load. Does nothing before the first load has started.
    void SetAllowSceneActivation(bool allowSceneActivation);

    /// At the end of this frame: saves if asked to, schedules the reminders and quits. See `QuitPort`.
    void StartQuit(bool isSave);

    /// The scene whose load last got ready. While that load is held, the scene before it is still on show.
    SceneType NowScene = SceneType::VersionCheck;

private:
    void OnUpdate() override;
    Routine StartLoad(SceneType next, bool allowSceneActivation);
    static Routine Quit(bool isSave);

    std::map<SceneType, std::string> m_SceneInfo;
    RoutineHandle m_routine;
    /// The load has reached its hold point, so its routine has nothing more to watch.
    bool IsDone = false;
    std::shared_ptr<SceneLoad> async_operation;
};

} // namespace ruvenhall
