/*
 * Reads one unit from its SVG element. FindLayers walks through groups and `use` elements to
 * whatever has a `data-bone`, and records the way there; ApplyPivot then moves the joints that a
 * layer overrides, and Compose writes layers out with the groups that lead to them. Neighbouring
 * layers of one bone become one drawing, and all layers together become the whole, from which the
 * portrait is cut.
 */
#include "baker/art/unit_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace ruvenhall::baker {
namespace {

constexpr float PortraitSize = 96;
constexpr float PortraitInset = 9;
constexpr float PortraitCorner = 9;
// Left, top and side: this square runs from -90 to 100 across and from -262 to -72 down.
constexpr const char* DefaultPortrait = "-90 -262 190";

// Pivots are measured from the drawing's origin, not from the parent joint, and a negative y is
// above it. Parents have to stay ahead of their children, as BakeUnit writes the bones in this
// order.
std::vector<Joint> Skeleton() {
    return {{"root", "", 0, 0},
            {"legFront", "root", -13, -48},
            {"legBack", "root", 13, -48},
            {"body", "root", 0, -48},
            {"head", "body", 0, -118},
            {"back", "body", -10, -108},
            {"armFront", "body", -24, -108},
            {"armBack", "body", 24, -108},
            {"weapon", "armFront", -46, -76},
            {"offhand", "armBack", 46, -76}};
}

/// An element and the scope that it stands in.
struct Placed {
    Part part;
    // The scope outside `part`, because GroupLike and Element enter the part themselves.
    Scope scope;
};

/// An element with `data-bone`, after all the elements that lead to it from the sheet's root.
struct Layer {
    std::string bone;
    std::vector<Placed> path;
};

void FindLayers(std::vector<Placed> path, const PartLibrary& library, std::vector<Layer>& layers) {
    // These have to be copies: `descend` grows `path`, which may move its elements, and `part` is
    // still needed for the next child.
    const auto [part, scope] = path.back();
    const std::string_view tag = part.node.name();
    const Scope inside = scope.Inside(part);
    const auto descend = [&](const Part& inner) {
        path.push_back({inner, inside});
        FindLayers(path, library, layers);
        path.pop_back();
    };

    // The search ends here, so a `data-bone` further in starts no layer of its own. As this is
    // tested first, a `use` or a plain shape can be a layer too.
    if (part.node.attribute("data-bone")) {
        layers.push_back({inside.Attribute(part, "data-bone"), path});
    } else if (tag == "use") {
        // An empty link draws nothing, so a hole with an empty default can leave a part out.
        if (const std::string id = UsedId(part, inside); !id.empty())
            descend(library.Find(id, part));
    } else if (tag == "g") {
        for (const pugi::xml_node child : part.node.children())
            descend({part.source, child});
    } else if (tag != "defs") {
        part.Fail("this belongs to no bone");
    }
}

std::string Compose(const std::vector<Layer>& layers, const PartLibrary& library) {
    Composer composer(library);
    std::string body;
    // One composer serves all the layers, so a part that several of them refer to is defined once.
    // Each layer opens the groups round it anew, which lets it be drawn without the others.
    for (const Layer& layer : layers) {
        for (std::size_t i = 0; i + 1 < layer.path.size(); ++i)
            body += composer.GroupLike(layer.path[i].part, layer.path[i].scope);
        body += composer.Element(layer.path.back().part, layer.path.back().scope);
        for (std::size_t i = 0; i + 1 < layer.path.size(); ++i)
            body += "</g>";
    }
    return composer.Defs() + body;
}

void ApplyPivot(const Layer& layer, std::vector<Joint>& joints) {
    const auto& [part, scope] = layer.path.back();
    const auto joint = std::ranges::find(joints, layer.bone, &Joint::name);
    if (joint == joints.end())
        part.Fail(fmt::format("there is no bone \"{}\"", layer.bone));
    // Without a `data-pivot` the joint stays where it is. If several layers of one bone have it,
    // the last one wins.
    if (const std::string text = scope.Attribute(part, "data-pivot"); !text.empty()) {
        const std::vector<float> pivot = part.source->Numbers(part.node, text, 2);
        joint->x = pivot[0];
        joint->y = pivot[1];
    }
}

std::map<std::string, int> ReadEffects(const Part& unit) {
    const std::set<std::string> roles{"swing", "hit", "arrow", "projectile", "cast", "skill", "ground"};
    std::map<std::string, int> effects;
    for (const std::string& word : Words(unit.node.attribute("data-effects").value())) {
        const std::size_t equals = word.find('=');
        const std::string role = word.substr(0, equals);
        if (!roles.contains(role))
            unit.Fail(fmt::format("\"{}\" is no role of an effect", role));
        effects[role] = int(unit.source->Numbers(unit.node, word.substr(equals + 1), 1)[0]);
    }
    return effects;
}

SpriteDrawing CutPortrait(const Part& unit, const Drawing& whole) {
    const std::vector<float> square =
        unit.source->Numbers(unit.node, unit.node.attribute("data-portrait").as_string(DefaultPortrait), 3);
    if (!unit.node.attribute("data-icon") || square[2] <= 0)
        unit.Fail("a unit needs a data-icon, and a square to cut it from");

    // The translation acts before the scaling: with the default square, (-90, -262) goes to (0, 0)
    // and (100, -72) to (96, 96). The clip is on the outer group, which is not scaled, so the
    // window runs from 9 to 87 for any square. Its id cannot clash with those of Composer, which
    // are a `p` and a number.
    const std::string elements = fmt::format(
        R"svg(<clipPath id="window"><rect x="{0}" y="{0}" width="{1}" height="{1}" rx="{2}"/></clipPath>)svg"
        R"svg(<g clip-path="url(#window)"><g transform="scale({3}) translate({4} {5})">{6}</g></g>)svg",
        PortraitInset, PortraitSize - 2 * PortraitInset, PortraitCorner, PortraitSize / square[2], -square[0],
        -square[1], whole.elements);
    return {.name = fmt::format("icon/{}", unit.node.attribute("data-icon").value()),
            .drawing = {whole.place, elements},
            .view = {0, 0, PortraitSize, PortraitSize}};
}

} // namespace

UnitDrawing ReadUnit(const Part& element, const PartLibrary& library) {
    UnitDrawing unit{.name = element.node.attribute("data-unit").value(),
                     .place = element.source->Place(element.node),
                     .clips = element.node.attribute("data-clips").value(),
                     .hits = int(element.source->Number(element.node, "data-hits", 1)),
                     .size = element.source->Number(element.node, "data-size", 1),
                     .effects = ReadEffects(element),
                     .joints = Skeleton()};
    if (unit.hits < 1 || unit.size <= 0)
        element.Fail("a unit needs at least one hit, and a size");

    std::vector<Layer> layers;
    FindLayers({{library.Root(), {}}, {element, Scope{}.Inside(library.Root())}}, library, layers);
    if (layers.empty())
        element.Fail("the unit has no layers");
    for (const Layer& layer : layers)
        ApplyPivot(layer, unit.joints);

    // Only neighbours are joined, to keep the depth: weapon, body, body, weapon gives three
    // layers.
    for (auto first = layers.begin(); first != layers.end();) {
        const auto last =
            std::find_if(first, layers.end(), [&](const Layer& layer) { return layer.bone != first->bone; });
        unit.layers.push_back({first->bone, {unit.place, Compose({first, last}, library)}});
        first = last;
    }
    // Composed afresh, because the drawing of each layer numbers its ids from `p0`, and they would
    // clash if simply joined.
    unit.whole = {unit.place, Compose(layers, library)};
    unit.portrait = CutPortrait(element, unit.whole);
    return unit;
}

} // namespace ruvenhall::baker
