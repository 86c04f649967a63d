/*
 * Turns a unit's drawing into a puppet, a template and sprites for the atlas. BakeUnit writes the
 * bones, has CutOut rasterize the layers, then adds a part for each sprite and a clip for each
 * entry of `clips`. Template places the anchors, for which it needs the crown that CutOut measured
 * in the pixels. Drawings have y pointing down and the written files have it pointing up, so
 * heights are negated on the way.
 */
#include "baker/art/puppet_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ruvenhall::baker {
namespace {

constexpr float ArtUnitsInTemplateUnit = 10;
constexpr float LayoutUnitsInTemplateUnit = 5;
/// In art units: where the top of the head is taken to be at the least, and the room between it and the
/// health bar.
constexpr float LowestCrown = 150;
constexpr float HealthBarClearance = 24;
/// For a unit whose wings and aura would otherwise spill on to a second page.
constexpr float CrowdedDensity = 1.5f;

/// To a thousandth, and never "-0".
std::string Figure(float value) {
    // Adding 0.0f turns -0 into 0: a value of -0.0004 rounds to -0 and comes out as "0".
    return fmt::format("{}", std::round(value * 1000) / 1000 + 0.0f);
}

std::string Point(float x, float y) {
    return Figure(x) + ' ' + Figure(y);
}

std::string Seconds(int milliseconds) {
    return Figure(float(milliseconds) / 1000);
}

pugi::xml_node Append(pugi::xml_node parent, const char* tag,
                      std::initializer_list<std::pair<const char*, std::string>> attributes = {}) {
    pugi::xml_node node = parent.append_child(tag);
    // An empty value leaves its attribute out. That is how the root bone gets no `parent`, and a
    // clip that does not loop gets no `loop`.
    for (const auto& [name, value] : attributes)
        if (!value.empty())
            node.append_attribute(name) = value.c_str();
    return node;
}

/// How high above the feet a head is solid and broad. Glows, feathers and the tips of horns do not count.
float CrownOf(const Cutout& head, float density) {
    constexpr float BroadEnough = 30;
    for (int y = 0; y < head.image.height; ++y) {
        int solid = 0;
        for (int x = 0; x < head.image.width; ++x)
            solid += int(head.image.At(x, y) >> 24 == 0xFF);
        // Only fully opaque pixels count, wherever they stand in the row; at density 2 it takes 60
        // of them. If row 40 is the first with so many and the view starts at -170, the crown is
        // -(-170 + 20) = 150.
        if (float(solid) >= BroadEnough * density)
            return -(head.view.y + float(y) / density);
    }
    return 0;
}

/// The layers of a unit that show anything, with the bone and the centre of each.
struct Pieces {
    // These three vectors run in step: an index stands for the same layer in each.
    std::vector<SpriteImage> sprites;
    std::vector<std::string> bones;
    std::vector<std::string> centres;
    float crown = LowestCrown;
};

Pieces CutOut(const UnitDrawing& unit, float density) {
    Pieces pieces;
    for (const UnitLayer& layer : unit.layers) {
        Cutout cutout = RasterizeTrimmed(layer.drawing, UnitDrawing::Reach, density);
        // A layer that shows nothing is skipped before it takes a number, so the sprites are named
        // `unit/0`, `unit/1` and so on without gaps.
        if (cutout.image.pixels.empty())
            continue;
        if (layer.bone == "head" || layer.bone == "body")
            pieces.crown = std::max(pieces.crown, CrownOf(cutout, density));
        const Box<float> view = cutout.view;
        pieces.sprites.push_back({fmt::format("{}/{}", unit.name, pieces.bones.size()),
                                  std::move(cutout.image), view.width, view.height});
        pieces.bones.push_back(layer.bone);
        // A view of {-20, -150, 40, 60} has its centre at "0 120".
        pieces.centres.push_back(Point(view.x + view.width / 2, -(view.y + view.height / 2)));
    }
    return pieces;
}

void AppendClip(pugi::xml_node puppet, const UnitClip& clip) {
    const pugi::xml_node node =
        Append(puppet, "clip",
               {{"name", clip.name}, {"length", Seconds(clip.length)}, {"loop", clip.loop ? "true" : ""}});
    for (const UnitClip::Track& track : clip.tracks) {
        // A key reads `time:value` or `time:value:curve`, so the value 10 at 250 milliseconds is
        // `0.25:10`.
        std::vector<std::string> keys;
        keys.reserve(track.keys.size());
        for (const UnitClip::Key& key : track.keys)
            keys.push_back(Seconds(key.time) + ':' + Figure(key.value) +
                           (key.curve.empty() ? "" : ':' + key.curve));
        Append(node, "track",
               {{"target", track.bone},
                {"property", track.property},
                {"keys", fmt::format("{}", fmt::join(keys, " "))}});
    }
    for (const UnitClip::Event& event : clip.events)
        Append(node, "event",
               {{"time", Seconds(event.time)}, {"name", event.name}, {"value", std::to_string(event.value)}});
}

std::string Template(const UnitDrawing& unit, float crown) {
    const float scale = unit.size / ArtUnitsInTemplateUnit;
    pugi::xml_document document;
    const pugi::xml_node root =
        Append(document, "Object", {{"name", unit.name}, {"scale", Figure(LayoutUnitsInTemplateUnit)}});
    Append(root, "rig");
    const pugi::xml_node model = Append(root, "Object", {{"name", "Model"}, {"scale", Figure(scale)}});
    Append(model, "puppet", {{"file", "Puppet/" + unit.name}});
    Append(model, "aniEvent");

    // Anchors stand beside the model, not in it, so they have to be multiplied by its scale here.
    // At size 1, a crown of 150 puts `dummy_hp` at (150 + 24) * 0.1 = 17.4.
    const auto anchor = [&](const char* name, float x, float y) {
        Append(root, "Object", {{"name", name}, {"at", Point(x * scale, y * scale)}});
    };
    anchor("dummy_shadow", 0, 0);
    // Reach is measured to this anchor's x from either side, so it stays on the centre line.
    anchor("dummy_hit", 0, 90);
    anchor("dummy_hp", 0, crown + HealthBarClearance);
    anchor("dummy_e1", 60, 100);
    anchor("dummy_proj", 70, 120);
    return XmlText(document);
}

} // namespace

void BakeUnit(const UnitDrawing& unit, const std::vector<UnitClip>& clips, AtlasWriter& atlas,
              Outputs& outputs) {
    pugi::xml_document document;
    const pugi::xml_node puppet = Append(document, "puppet");
    for (const Joint& joint : unit.joints)
        Append(puppet, "bone",
               {{"name", joint.name}, {"parent", joint.parent}, {"pivot", Point(joint.x, -joint.y)}});

    // At density 1.5 the sprites have about 56% of the pixels that they have at 2. All of `pieces`
    // is replaced, so that sprites, centres and crown come from the same cut.
    Pieces pieces = CutOut(unit, DefaultDensity);
    if (!FitOnOnePage(pieces.sprites))
        pieces = CutOut(unit, CrowdedDensity);
    for (std::size_t index = 0; index < pieces.sprites.size(); ++index)
        Append(puppet, "part",
               {{"bone", pieces.bones[index]},
                {"sprite", pieces.sprites[index].name},
                {"at", pieces.centres[index]}});
    for (const UnitClip& clip : clips)
        AppendClip(puppet, clip);

    atlas.AddPages(pieces.sprites);
    outputs[fmt::format("Puppet/{}.xml", unit.name)] = XmlText(document);
    outputs[fmt::format("Prefab/Object/{}.xml", unit.name)] = Template(unit, pieces.crown);
}

} // namespace ruvenhall::baker
