/*
 * Go starts StartLoad as a routine, which watches the load until it is ready and then raises
 * IsDone; the next OnUpdate clears that flag and stops the routine. The load itself stays in
 * async_operation, so a held one can still be released after its routine has ended.
 */
#include "runtime/scene_mgr.h"

#include "engine/device.h"
#include "engine/scenes.h"
#include "runtime/quit_port.h"

namespace ruvenhall {

bool SceneMgr::Initialize() {
    m_SceneInfo = {
        {SceneType::VersionCheck, "00.VersionCheck"},
        {SceneType::GDPR, "00.GDPR"},
        {SceneType::Title, "01.TitleScene"},
        {SceneType::Game, "03.GameScene"},
    };
    return true;
}

void SceneMgr::Go(SceneType next, bool allowSceneActivation) {
    // A second call within the first 0.1 s drops the earlier scene before its load has begun.
    m_routine.Stop();
    IsDone = false;
    m_routine = StartRoutine(Owner(), StartLoad(next, allowSceneActivation));
}

void SceneMgr::SetAllowSceneActivation(bool allowSceneActivation) {
    if (async_operation)
        async_operation->allowSceneActivation = allowSceneActivation;
}

void SceneMgr::StartQuit(bool isSave) {
    StartRoutine(Owner(), Quit(isSave));
}

void SceneMgr::OnUpdate() {
    if (async_operation && IsDone) {
        IsDone = false;
        m_routine.Stop();
    }
}

Routine SceneMgr::StartLoad(SceneType next, bool allowSceneActivation) {
    co_await Seconds(0.1f);
    async_operation = Scenes::Load(m_SceneInfo.at(next));
    async_operation->allowSceneActivation = allowSceneActivation;
    // A held load does not get as far as isDone, so reaching the hold point has to end the wait
    // too.
    while (!async_operation->isDone && async_operation->progress < SceneLoad::HoldPoint)
        co_await NextFrame();
    IsDone = true;
    NowScene = next;
}

Routine SceneMgr::Quit(bool isSave) {
    co_await EndOfFrame();
    if (isSave)
        QuitPort::Get().SavePlayer();
    QuitPort::Get().ScheduleHighStageReminders();
    Device::Quit();
}

} // namespace ruvenhall
