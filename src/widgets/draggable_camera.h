#pragma once

#include "engine/object.h"

namespace ruvenhall {

/// Lets a finger move its camera sideways, between two values of local x.
class DraggableCamera : public Component {
public:
    /// Moves the camera so that the scene follows a finger that has moved by `delta`.
    void Drag(Vec2 delta);

    Vec2 range{0, 0};

protected:
    void Configure(const Settings& settings) override;
};

/// Passes the drags on its object's collider to the draggable camera that the scene names. The collider's own
/// drag listeners stay free for the game.
class DragCamera : public Component {
protected:
    void Configure(const Settings& settings) override;
    void OnStart() override;

private:
    std::string m_camera;
};

} // namespace ruvenhall
