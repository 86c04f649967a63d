/*
 * Changes scenes in two stages, loading first and activating later, so that the caller can act in
 * between.
 */
#include "app/hand_over.h"

#include "runtime/scene_mgr.h"
#include "widgets/panel.h"

namespace ruvenhall {

Routine HandOver(SceneType next, std::function<void()> onReady) {
    SceneMgr& scenes = SceneMgr::Instance();
    scenes.Go(next, false);
    // The wait follows the check, so even a scene that is ready at once takes 0.1 + 0.3 = 0.4 s.
    for (bool ready = false; !ready;) {
        ready = scenes.NowScene == next;
        co_await Seconds(0.1f);
    }
    if (onReady)
        onReady();
    co_await Seconds(0.3f);
    scenes.SetAllowSceneActivation(true);
}

void RescaleRoot(const Object& object) {
    if (auto* root = object.InParents<UIRoot>())
        root->m_check_UpdateScale = true;
}

} // namespace ruvenhall
