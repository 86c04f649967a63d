/*
 * Bakes all listed flags into a single atlas. PlanFlags numbers the codes in the list, finds a
 * picture for each and queues one job that holds the paths; when it runs, BakeFlags has Framed
 * wrap each picture, then draws and packs them.
 */
#include "baker/art/flags.h"

#include <fmt/format.h>

#include "baker/art/atlas.h"

namespace ruvenhall::baker {
namespace {

constexpr const char* PackageFolder = "/usr/share/iso-flags-svg/country-4x3";
constexpr Box<float> FlagView{0, 0, 72, 54};
// The outline, 3 wide, reaches 1.5 beyond this rectangle and so ends exactly on the borders of the
// 72 by 54 view.
constexpr const char* Cloth = R"(x="1.5" y="1.5" width="69" height="51")";

/// The picture of each flag, by the name of its sprite.
using Pictures = std::map<std::string, fs::path>;

/// A flag with the rounded outline, the sheen and the shade of the game's icons.
Drawing Framed(const fs::path& file) {
    const XmlSource source(file);
    pugi::xml_document document;
    pugi::xml_node picture = document.append_copy(source.Root());
    // The picture's own size is replaced below, so it needs a viewBox to be scaled from.
    if (!picture.attribute("viewBox"))
        picture.append_attribute("viewBox") = "0 0 640 480";
    // A position left in place would shift the picture within the frame, and an old width or
    // height would stand beside the new one.
    for (const char* attribute : {"x", "y", "width", "height", "preserveAspectRatio"})
        picture.remove_attribute(attribute);
    picture.append_attribute("width") = FlagView.width;
    picture.append_attribute("height") = FlagView.height;

    // The outline is drawn last, over the clipped edge of the picture.
    return {file, fmt::format(R"svg(<clipPath id="flag-cloth"><rect {0} rx="7"/></clipPath>
        <g clip-path="url(#flag-cloth)">{1}
          <path d="M0 0H72V20Q40 8 0 11Z" fill="#FFF" fill-opacity=".14"/>
          <path d="M0 47H72V54H0Z" fill="#24120A" fill-opacity=".16"/>
        </g>
        <rect {0} rx="7" fill="none" stroke="#3A2014" stroke-width="3"/>)svg",
                              Cloth, XmlText(document))};
}

Outputs BakeFlags(const Pictures& pictures) {
    std::vector<SpriteImage> sprites;
    for (const auto& [name, file] : pictures)
        sprites.push_back(Rasterize({.name = name, .drawing = Framed(file), .view = FlagView}));
    Outputs outputs;
    AtlasWriter atlas("flags", outputs);
    atlas.AddPages(sprites);
    atlas.Finish();
    return outputs;
}

} // namespace

void PlanFlags(Plan& plan) {
    const XmlSource list(plan.content / "flags/flags.xml");
    Pictures pictures;
    // Holds the list and then the text of each picture, so that a change to either shows in the
    // job's inputs.
    std::string inputs = list.Text();
    for (const pugi::xml_node row : list.Root().children("flags")) {
        int number = row.attribute("from").as_int();
        // Codes count up from the row's first number: with from="10", the second code becomes
        // flag/11.
        for (const std::string& code : Words(row.child_value())) {
            fs::path file = list.File().parent_path() / (code + ".svg");
            if (!fs::exists(file))
                file = PackageFolder / file.filename();
            if (!fs::exists(file))
                list.Fail(row, fmt::format("there is no flag \"{}\" in {}", code, PackageFolder));
            // emplace refuses a name that is already there, which catches rows whose numbers
            // overlap.
            if (!pictures.emplace(fmt::format("flag/{}", number), file).second)
                list.Fail(row, fmt::format("the number {} is already taken", number));
            inputs += ReadSource(file);
            ++number;
        }
    }
    // The job copies the map, since the local one ends with this function.
    plan.jobs.push_back({list.File(), inputs, [pictures] { return BakeFlags(pictures); }, "art"});
}

} // namespace ruvenhall::baker
