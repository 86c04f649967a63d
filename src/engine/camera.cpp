/*
 * Converts between world and screen, and finds the colliders under a point. Enabled cameras
 * register themselves with the current world, and Main searches that list, so a disabled camera is
 * not found.
 */
#include "engine/camera.h"

#include "engine/settings.h"
#include "engine/survey.h"
#include "engine/world.h"

#include <ranges>
#include <sstream>

namespace ruvenhall {

Camera* Camera::Main() {
    for (Camera* camera : World::Current().cameras)
        if (camera->Owner().tag == "MainCamera")
            return camera;
    return nullptr;
}

Affine Camera::View() const {
    // Half the screen height covers orthographicSize units, so doubling the size halves the zoom.
    // The camera's position is subtracted first, and the negative y scale turns the world's upward
    // axis into the screen's downward one.
    const float zoom = ScreenHeight / 2 / orthographicSize;
    return Affine::Of({ScreenWidth / 2, ScreenHeight / 2}, 0, {zoom, -zoom}) *
           Affine::Of(-Vec2(Owner().WorldPosition()));
}

std::vector<Collider*> Camera::RayCast(Vec2 screen) const {
    const Survey survey;
    std::vector<Collider*> hits;
    for (const Survey::Entry& entry : survey.Entries() | std::views::reverse)
        if (Collider* collider = entry.camera == this ? entry.ColliderAt(screen) : nullptr)
            hits.push_back(collider);
    return hits;
}

void Camera::Configure(const Settings& settings) {
    orthographicSize = settings.Number("size", 1);
    depth = settings.Int("depth");
    if (settings.Has("clip")) {
        const auto [x, y, width, height] = settings.Four("clip");
        // Turns a corner and a size into two corners: 10, 20, 300, 100 ends at 310, 120.
        clip = {{x, y}, {x + width, y + height}};
    }
    if (settings.Has("sees")) {
        layers = 0;
        std::istringstream numbers{std::string(settings.Text("sees"))};
        // The list "0 3" sets bits 0 and 3, giving 9. Numbers from 32 up wrap round, which keeps
        // the shift within the mask.
        for (unsigned layer = 0; numbers >> layer;)
            layers |= 1U << (layer % 32);
    }
}

void Camera::OnEnable() {
    World::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds bare pointers, so a camera must leave it before it is destroyed.
    std::erase(World::Current().cameras, this);
}

} // namespace ruvenhall
