#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/art/drawing.h"
#include "baker/art/parts.h"

namespace ruvenhall::baker {

constexpr float DefaultDensity = 2;

struct SpriteDrawing {
    std::string name;
    Drawing drawing;
    /// In layout units.
    Box<float> view;
    float density = DefaultDensity;
    /// Left, top, right and bottom of a sliced sprite; otherwise empty.
    std::vector<float> border;
};

/// A joint of the skeleton that all units share. Its pivot is in the drawing's space, with y pointing down.
struct Joint {
    std::string name;
    std::string parent;
    float x = 0;
    float y = 0;
};

/// What moves with one bone and lies at one depth.
struct UnitLayer {
    std::string bone;
    Drawing drawing;
};

struct UnitDrawing {
    /// No unit is drawn beyond this.
    static constexpr Box<float> Reach{-400, -560, 800, 680};

    std::string name;
    std::string place;
    std::string clips;
    int hits = 1;
    float size = 1;
    /// Rows of the effect table, by their role: "swing", "hit" and so on.
    std::map<std::string, int> effects;
    /// Parents come first.
    std::vector<Joint> joints;
    /// From back to front.
    std::vector<UnitLayer> layers;
    /// All layers together.
    Drawing whole;
    SpriteDrawing portrait;
};

/// All that one SVG file holds.
struct Sheet {
    std::vector<SpriteDrawing> sprites;
    std::vector<UnitDrawing> units;
};

/// Reads a file's sprites and units, with the parts that they take from `shared`.
Sheet ReadSheet(const fs::path& file, const PartLibrary& shared);

} // namespace ruvenhall::baker
