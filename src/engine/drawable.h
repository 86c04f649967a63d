#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

#include <optional>

namespace ruvenhall {

class Canvas;
struct Placement;

/// Something that shows; an object has at most one.
///
/// A camera draws sheet by sheet in rising order, a sheet being a panel with a depth of its own. Within one
/// it draws by rising `depth`, then from large z to small, then in the order of the scene file.
class Drawable : public Component {
public:
    virtual void Draw(Canvas& canvas, const Placement& placement) const = 0;
    virtual bool StartsSheet() const { return false; }
    virtual bool ClipsChildren() const { return false; }

    /// Its extent in its object's space.
    Rect Box() const { return {-size * pivot, size * (1.0f - pivot)}; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The alpha also fades everything under the object. At 0 nothing there shows or takes a touch.
    Color color;
    Vec2 size{0, 0};
    /// The point of its box that lies on the object, from (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    /// Without one it has the depth of what it is under.
    std::optional<int> depth;

protected:
    /// An override calls this one first.
    void Configure(const Settings& settings) override;
};

} // namespace ruvenhall
