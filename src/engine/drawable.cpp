/*
 * Reads a drawable's looks from its settings; a separate alpha comes after the colour and so
 * replaces the colour's own.
 */
#include "engine/drawable.h"

#include "engine/settings.h"

namespace ruvenhall {

void Drawable::Configure(const Settings& settings) {
    color = settings.Colour("color", color);
    color.a = settings.Number("alpha", color.a);
    size = settings.Pair("size", size);
    pivot = settings.Corner("pivot", pivot);
    if (settings.Has("depth"))
        depth = settings.Int("depth");
}

} // namespace ruvenhall
