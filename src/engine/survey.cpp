/*
 * Walks the object tree once for each camera and lists what it shows, with the final transform,
 * tint and clip. The constructor takes the cameras by rising depth and sorts each one's entries
 * within its own stretch, so a later camera's entries lie in front. ColliderAt reads the list from
 * the other end to find what is on top.
 */
#include "engine/survey.h"

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/drawable.h"
#include "engine/world.h"

#include <algorithm>
#include <ranges>

namespace ruvenhall {

namespace {

constexpr float PressedScale = 0.95f;
constexpr Color PressedTint{0.8f, 0.8f, 0.8f, 1};
constexpr Color DimmedTint{0.5f, 0.5f, 0.5f, 1};

} // namespace

/// What an object hands down to its children.
struct Survey::Inherited {
    Placement placement;
    int layer = 0;
    int sheetDepth = 0;
    int sheet = 0;
    int depth = 0;
    float z = 0;
};

Survey::Survey() {
    const World& world = World::Current();
    std::vector<Camera*> cameras = world.cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    for (const Camera* camera : cameras) {
        const auto first = static_cast<std::ptrdiff_t>(m_entries.size());
        Collect(*world.root, *camera, {{camera->View(), {}, camera->clip}});
        std::ranges::stable_sort(m_entries.begin() + first, m_entries.end(), {}, &Entry::order);
    }
}

void Survey::Collect(const Object& parent, const Camera& camera, const Inherited& inherited) {
    for (const auto& object : parent.m_children) {
        if (!object->ActiveInHierarchy())
            continue;
        Inherited own = inherited;
        Placement& placement = own.placement;
        own.layer = object->layer.value_or(own.layer);
        own.z += object->position.z;
        placement.transform = placement.transform * object->LocalTransform();
        if (object->look == Object::Look::Pressed) {
            // Applied after the local transform, this shrinks the object around its own origin,
            // and its children with it.
            placement.transform = placement.transform * Affine::Of({0, 0}, 0, Vec2(PressedScale));
            placement.tint = placement.tint * PressedTint;
        } else if (object->look == Object::Look::Dimmed) {
            placement.tint = placement.tint * DimmedTint;
        }

        if (const Drawable* drawable = object->GetDrawable()) {
            placement.tint.a *= drawable->color.a;
            own.depth = drawable->depth.value_or(own.depth);
            if (drawable->StartsSheet()) {
                // The depth becomes the first sort key and restarts at 0 inside the sheet. The new
                // number keeps two sheets of equal depth from mixing: a drawable of depth 5 that
                // starts the second sheet sorts as (5, 2, 0).
                own.sheetDepth = std::exchange(own.depth, 0);
                own.sheet = ++m_sheets;
            }
            if (drawable->ClipsChildren())
                placement.clip = placement.clip.Intersection(placement.transform.Bounds(drawable->Box()));
        }
        // A zero alpha, an empty clip or a flat transform carries on to the children, so they are
        // skipped too. Entry::ColliderAt needs the determinant check, as it inverts the transform.
        if (placement.tint.a <= 0 || placement.clip.Empty() || placement.transform.Determinant() == 0)
            continue;

        // An object off the camera's layers is left out, yet its children are still visited, as
        // they may have a layer of their own.
        if (camera.layers >> own.layer & 1U)
            m_entries.push_back(
                {object.get(), &camera, placement, {own.sheetDepth, own.sheet, own.depth, -own.z}});
        Collect(*object, camera, own);
    }
}

const Survey::Entry* Survey::Find(const Object& object) const {
    const auto found = std::ranges::find(m_entries, &object, &Entry::object);
    return found == m_entries.end() ? nullptr : &*found;
}

Collider* Survey::Entry::ColliderAt(Vec2 screen) const {
    auto* collider = placement.clip.Contains(screen) ? object->TryGet<Collider>() : nullptr;
    const bool hit =
        collider && collider->Enabled() && collider->Box().Contains(placement.transform.Inverse() * screen);
    return hit ? collider : nullptr;
}

Collider* Survey::ColliderAt(Vec2 screen) const {
    // An object without a hit does not block: the search goes on to what lies behind it.
    for (const Entry& entry : m_entries | std::views::reverse)
        if (Collider* collider = entry.ColliderAt(screen))
            return collider;
    return nullptr;
}

} // namespace ruvenhall
