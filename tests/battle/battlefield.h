#pragma once

#include "battle/battle_mgr.h"
#include "battle/camera_mgr.h"
#include "battle/effect_mgr.h"
#include "battle/feedback/object_pooling.h"
#include "battle/stage_mgr.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "runtime/resources_mgr.h"
#include "runtime/scene_mgr.h"

namespace ruvenhall {

/// The real battlefield under a root of its own, with the managers that run it and the player's stage built,
/// but none of the screens around it: for the battle's tests and benchmarks. The tables and the player must
/// be loaded first.
inline void OpenBattlefield() {
    Object& root = Object::Create("UI Root");
    root.SetScale(2 / ScreenHeight);
    Resources::LoadTemplate("Game/Battlefield")->Instantiate(&root);
    SceneMgr::Instance().NowScene = SceneType::Game;
    ResourcesMgr::Instance().Initialize();
    EffectMgr::Instance().Initialize();
    CameraMgr::Instance().Initialize();
    BattleMgr::Instance().Initialize();
    ObjectPooling::Instance().Initialize();
    StageMgr::Instance().Initialize();
}

} // namespace ruvenhall
