#include "baker/art/art.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "baker/art/atlas.h"

namespace ruvenhall::baker {
namespace {

/// Where each name was first defined.
using Places = std::map<std::string, std::string>;

void Claim(Places& places, const std::string& name, const std::string& place) {
    if (const auto [first, isNew] = places.emplace(name, place); !isNew)
        throw std::runtime_error(
            fmt::format("{}: \"{}\" is already defined at {}", place, name, first->second));
}

std::string InputsOf(const SpriteDrawing& sprite) {
    return fmt::format("{} {} {} {} {} {} {} {}\n", sprite.name, sprite.view.x, sprite.view.y,
                       sprite.view.width, sprite.view.height, sprite.density, fmt::join(sprite.border, " "),
                       sprite.drawing.elements);
}

Outputs BakeSheet(const std::string& name, const Sheet& sheet) {
    Outputs outputs;
    AtlasWriter atlas(name, outputs);
    std::vector<SpriteImage> images;
    for (const SpriteDrawing& sprite : sheet.sprites)
        images.push_back(Rasterize(sprite));
    atlas.AddPages(images);
    atlas.Finish();
    return outputs;
}

} // namespace

void PlanArt(Plan& plan) {
    const fs::path folder = plan.content / "art";
    const PartLibrary shared(FilesUnder(folder / "shared", ".svg"));
    Places places;
    for (const fs::path& file : FilesUnder(folder, ".svg")) {
        const auto sheet = std::make_shared<const Sheet>(ReadSheet(file, shared));
        if (sheet->sprites.empty())
            continue;
        std::string name = file.lexically_relative(folder).replace_extension();
        std::ranges::replace(name, '/', '-');

        // The drawings hold the shared parts that they use, so a change to any other part leaves them alone.
        std::string inputs;
        for (const SpriteDrawing& sprite : sheet->sprites) {
            Claim(places, sprite.name, sprite.drawing.place);
            inputs += InputsOf(sprite);
        }
        plan.jobs.push_back({file, inputs, [name, sheet] { return BakeSheet(name, *sheet); }, "art"});
    }
}

} // namespace ruvenhall::baker
