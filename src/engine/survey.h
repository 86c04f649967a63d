#pragma once

#include "engine/canvas.h"
#include "engine/object.h"

#include <tuple>
#include <vector>

namespace ruvenhall {

class Camera;
class Collider;

/// What the cameras show at this moment, back to front. Drawing, touches and the driver all go by it, so they
/// cannot disagree. It is worked out on request and is stale as soon as the scene changes.
class Survey {
public:
    struct Entry {
        Object* object;
        const Camera* camera;
        Placement placement;
        /// Sheet depth, sheet, depth, nearness.
        std::tuple<int, int, int, float> order;

        /// The object's collider, when it is enabled and lies under the screen point.
        Collider* ColliderAt(Vec2 screen) const;
    };

    Survey();

    const std::vector<Entry>& Entries() const { return m_entries; }
    const Entry* Find(const Object& object) const;
    /// The collider that would take a touch at a screen point.
    Collider* ColliderAt(Vec2 screen) const;

private:
    struct Inherited;
    void Collect(const Object& parent, const Camera& camera, const Inherited& inherited);

    std::vector<Entry> m_entries;
    int m_sheets = 0;
};

} // namespace ruvenhall
