#pragma once

#include "foundation/component_singleton.h"

namespace ruvenhall {

class Camera;
class DraggableCamera;

/// Moves the battle camera along the field: after the front of the fight, or with the player's finger.
class CameraMgr : public ComponentSingleTon<CameraMgr> {
public:
    struct CalcResult {
        bool IsUser;
        /// Where the camera belongs, as a local position.
        Vec3 Pos;
    };

    void Initialize();
    /// Stops following and goes back to the player's end of the field.
    void Reset();
    /// Looks at the foremost living soldier, or without one at the nearest enemy.
    CalcResult CalcCameraPos() const;

    void OnDragStart();
    /// The draggable camera does the moving.
    void OnDrag(Vec2 /*delta*/) {}
    void OnDragEnd();

    Handle<Camera> BackUICamera;
    /// The one that moves.
    Handle<Camera> BattleUICamera;
    Handle<Camera> BackGroundUICamera;
    Handle<Camera> EffectCamera;
    Handle<Camera> FadeCamera;
    Handle<ruvenhall::DraggableCamera> DraggableCamera;
    /// Whether it follows the battle.
    bool State = false;
    /// From the start of a drag until the camera has glided back.
    bool isDrag = false;

private:
    void OnUpdate() override;
};

} // namespace ruvenhall
