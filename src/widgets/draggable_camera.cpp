/*
 * Turns drags on a collider into sideways movement of a camera, which is looked up by name once,
 * at start.
 */
#include "widgets/draggable_camera.h"

#include "engine/collider.h"
#include "engine/settings.h"

#include <algorithm>

namespace ruvenhall {

void DraggableCamera::Configure(const Settings& settings) {
    range = settings.Pair("range");
}

void DraggableCamera::Drag(Vec2 delta) {
    // std::clamp needs range.x to be no greater than range.y.
    Owner().position.x = std::clamp(Owner().position.x - delta.x, range.x, range.y);
}

void DragCamera::Configure(const Settings& settings) {
    m_camera = settings.Required("camera");
}

void DragCamera::OnStart() {
    const Handle<DraggableCamera> camera = FindObject(m_camera).Get<DraggableCamera>();
    Owner().Get<Collider>().onCarry = [camera](Vec2 delta) { camera->Drag(delta); };
}

} // namespace ruvenhall
