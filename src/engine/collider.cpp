/*
 * Works out the box that takes touches, reads the collider's settings and dims its object while it
 * is disabled.
 */
#include "engine/collider.h"

#include "engine/drawable.h"
#include "engine/object.h"
#include "engine/settings.h"

namespace ruvenhall {

Rect Collider::Box() const {
    if (size)
        return {offset - *size * 0.5f, offset + *size * 0.5f};
    // The offset counts only with a size of its own: size (100, 40) at offset (10, 0) spans x from
    // -40 to 60.
    const Drawable* drawable = Owner().GetDrawable();
    return drawable ? drawable->Box() : Rect{};
}

void Collider::Configure(const Settings& settings) {
    if (settings.Has("size"))
        size = settings.Pair("size");
    offset = settings.Pair("offset");
    showsPress = settings.Flag("press");
    dims = settings.Flag("dims");
}

void Collider::OnEnabledChanged() {
    if (dims)
        Owner().look = Enabled() ? Object::Look::Normal : Object::Look::Dimmed;
}

void OnClick(Object& object, std::function<void(Object&)> listener) {
    object.Get<Collider>().onClick = std::move(listener);
}

} // namespace ruvenhall
