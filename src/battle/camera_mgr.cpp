/*
 * Keeps the battle camera at the front of the fight and lets the player drag it away for a while.
 * In each frame `OnUpdate` compares the camera with the place from `CalcCameraPos`, jumps or
 * glides there, and hands the camera's x to the stage's map. A drag sets `isDrag`, which suspends
 * the following until the glide back is over. `Initialize` has to come first, since the other
 * steps use `BattleUICamera`, and nothing follows until `State` is set.
 */
#include "battle/camera_mgr.h"

#include "battle/fsm_object.h"
#include "battle/stage_mgr.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/console.h"
#include "engine/tween.h"
#include "player/player_mgr.h"
#include "runtime/scene_mgr.h"
#include "widgets/draggable_camera.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ruvenhall {

namespace {

/// How far the camera stays behind the foremost soldier, and before the nearest enemy.
constexpr float SoldierLead = 220;
constexpr float EnemyLead = 354;
constexpr float FarthestX = 445;
/// A shorter way is jumped and a longer one glided.
constexpr float GlideDistance = 50;

/// The x of the fighter that has come farthest in the direction `heading`, 1 or -1.
std::optional<float> FrontOf(const UnitList& team, float heading) {
    // Multiplying by `heading` lets one comparison serve both teams. For enemies, with -1, an x of
    // 300 beats 500 because -300 is greater than -500. The result is empty when the team has no
    // fighter.
    std::optional<float> front;
    for (const Handle<FSMObject>& handle : team) {
        const FSMObject* unit = handle.Get();
        if (unit && unit->IsFighter() && (!front || unit->Owner().position.x * heading > *front * heading))
            front = unit->Owner().position.x;
    }
    return front;
}

} // namespace

void CameraMgr::Initialize() {
    auto& collider = FindObject("Drag Collider").Get<Collider>();
    collider.onDragStart = [this] { OnDragStart(); };
    collider.onDrag = [this](Vec2 delta) { OnDrag(delta); };
    collider.onDragEnd = [this] { OnDragEnd(); };

    BattleUICamera = Camera::Main();
    DraggableCamera = BattleUICamera->Owner().Get<ruvenhall::DraggableCamera>();
    for (const Object* object : FindTagged("Camera")) {
        auto* camera = object->TryGet<Camera>();
        if (!camera)
            Console::Error("camera is null !");
        else if (object->name == "BackUI Camera")
            BackUICamera = camera;
        else if (object->name == "BackGroundUI Camera")
            BackGroundUICamera = camera;
        else if (object->name == "Effect Camera")
            EffectCamera = camera;
        else if (object->name == "Fade Camera")
            FadeCamera = camera;
    }
}

void CameraMgr::Reset() {
    State = false;
    isDrag = false;
    // A glide still under way would otherwise pull the camera off the place set next.
    Tween::Cancel(BattleUICamera->Owner());
    BattleUICamera->Owner().position = {0, 2, 0};
}

CameraMgr::CalcResult CameraMgr::CalcCameraPos() const {
    const PlayerMgr& player = PlayerMgr::Instance();
    const float y = BattleUICamera->Owner().position.y;
    if (const auto soldier = FrontOf(player.PlayerTeamObject, 1)) {
        const float x = *soldier - SoldierLead;
        // A soldier at 500 puts the camera at 280, one at 800 is held at 445 instead of 580, and
        // one at 150 would give -70 and so yields zero.
        return {true, x > 0 ? Vec3(std::min(x, FarthestX), y, 0) : Vec3(0)};
    }
    // The front enemy is the one with the smallest x. At 600 it gives 246; at 300 it would give
    // -54, which is raised to 0.
    if (const auto enemy = FrontOf(player.EnemyTeamObject, -1))
        return {true, {std::max(*enemy - EnemyLead, 0.0f), y, 0}};
    return {true, Vec3(0)};
}

void CameraMgr::OnUpdate() {
    if (!State || SceneMgr::Instance().NowScene != SceneType::Game)
        return;
    Object& camera = BattleUICamera->Owner();
    if (!isDrag) {
        const Vec3 wanted = CalcCameraPos().Pos;
        const float distance = std::abs(wanted.x - camera.position.x);
        // A running glide is left to finish, even if the front has moved meanwhile; a later frame
        // covers what remains. A way of 30 is then jumped, and one of 120 takes a glide of half a
        // second.
        if (distance != 0 && !Tween::IsRunning(camera)) {
            if (distance < GlideDistance)
                camera.position = wanted;
            else if (distance > GlideDistance)
                Tween::MoveLocal(camera, wanted, 0.5f);
        }
    }
    // Stands outside the drag check, so the map also follows the camera while the player moves it.
    StageMgr::Instance().MoveMapSprite(camera.position.x);
}

void CameraMgr::OnDragStart() {
    // Otherwise a glide in progress would work against the finger.
    Tween::Cancel(BattleUICamera->Owner());
    isDrag = true;
}

void CameraMgr::OnDragEnd() {
    // The goal is fixed at the moment of release. `isDrag` is cleared only at the end, so that
    // `OnUpdate` does not move the camera during this glide.
    Tween::MoveLocal(BattleUICamera->Owner(), CalcCameraPos().Pos, 0.3f).With(Ease::OutQuad).Then([this] {
        isDrag = false;
    });
}

} // namespace ruvenhall
