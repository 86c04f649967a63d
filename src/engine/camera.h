#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

#include <cstdint>
#include <vector>

namespace ruvenhall {

class Collider;

/// An orthographic view centred on its object. Cameras draw in rising depth, each over the whole screen.
class Camera : public Component {
public:
    static constexpr float Aspect = ScreenWidth / ScreenHeight;

    /// The camera of the object tagged "MainCamera".
    static Camera* Main();

    /// From the world to the screen.
    Affine View() const;
    Vec2 WorldToScreen(Vec3 world) const { return View() * Vec2(world); }
    Vec3 ScreenToWorld(Vec2 screen) const { return {View().Inverse() * screen, 0}; }
    /// Every enabled collider that this camera shows under a screen point, front first, covered or not.
    std::vector<Collider*> RayCast(Vec2 screen) const;

    /// Half the height of the view, in world units.
    float orthographicSize = 1;
    int depth = 0;
    /// One bit for each layer that it sees.
    std::uint32_t layers = ~0U;
    /// The part of the screen that it draws to.
    Rect clip{{0, 0}, {ScreenWidth, ScreenHeight}};

protected:
    void Configure(const Settings& settings) override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ruvenhall
