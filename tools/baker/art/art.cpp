/*
 * Plans one bake job for each drawing file that holds sprites or units. PlanArt reads the files in
 * parallel, then goes through them in order: it claims their names in one map for all sheets,
 * gathers the text that a sheet's result depends on, and queues a job. The job runs BakeSheet,
 * which draws the sprites, hands each unit to BakeUnit and returns the finished files.
 */
#include "baker/art/art.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "baker/art/puppet_writer.h"

namespace ruvenhall::baker {
namespace {

/// Where each name was first defined.
using Places = std::map<std::string, std::string>;

void Claim(Places& places, const std::string& name, const std::string& place) {
    // emplace leaves an existing entry as it was, so the message can name both places.
    if (const auto [first, isNew] = places.emplace(name, place); !isNew)
        throw std::runtime_error(
            fmt::format("{}: \"{}\" is already defined at {}", place, name, first->second));
}

void ClaimNames(Places& places, const Sheet& sheet) {
    for (const SpriteDrawing& sprite : sheet.sprites)
        Claim(places, sprite.name, sprite.drawing.place);
    for (const UnitDrawing& unit : sheet.units) {
        Claim(places, unit.portrait.name, unit.place);
        for (std::size_t layer = 0; layer < unit.layers.size(); ++layer)
            Claim(places, fmt::format("{}/{}", unit.name, layer), unit.place);
    }
}

// The drawings hold the shared parts that they use, so a change to any other part leaves a sheet alone.
std::string InputsOf(const fs::path& file, const Sheet& sheet, const fs::path& clipFolder) {
    std::string inputs = ReadSource(file);
    for (const SpriteDrawing& sprite : sheet.sprites)
        inputs += sprite.drawing.elements;
    for (const UnitDrawing& unit : sheet.units) {
        inputs += unit.whole.elements;
        for (const UnitLayer& layer : unit.layers)
            inputs += layer.bone;
        // The spaces keep the numbers apart: without them, joints at 1, 23 and at 12, 3 would give
        // the same text.
        for (const Joint& joint : unit.joints)
            inputs += fmt::format(" {} {}", joint.x, joint.y);
        // A set that has no file is passed over here, and ClipsFor throws for it once the job
        // runs.
        for (const std::string& set : {unit.clips, std::string("common")})
            if (const fs::path clips = clipFolder / (set + ".xml"); fs::exists(clips))
                inputs += ReadSource(clips);
    }
    return inputs;
}

Outputs BakeSheet(const std::string& name, const Sheet& sheet, const fs::path& clipFolder) {
    Outputs outputs;
    AtlasWriter atlas(name, outputs);
    std::vector<SpriteImage> images;
    images.reserve(sheet.sprites.size() + sheet.units.size());
    for (const SpriteDrawing& sprite : sheet.sprites)
        images.push_back(Rasterize(sprite));
    for (const UnitDrawing& unit : sheet.units) {
        BakeUnit(unit, ClipsFor(unit, clipFolder), atlas, outputs);
        images.push_back(Rasterize(unit.portrait));
    }
    // Portraits wait for the end of the loop so that they share pages with the plain sprites.
    // Finish comes last because the index has to hold every page.
    atlas.AddPages(images);
    atlas.Finish();
    return outputs;
}

} // namespace

void PlanArt(Plan& plan) {
    const fs::path folder = plan.content / "art";
    const fs::path clipFolder = folder / "clips";
    const PartLibrary shared(FilesUnder(folder / "shared", ".svg"));
    const std::vector<fs::path> files = FilesUnder(folder, ".svg");
    std::vector<std::shared_ptr<const Sheet>> sheets(files.size());
    // Each call writes only its own slot, so the calls need no lock and the sheets keep the order
    // of their files.
    InParallel(files.size(), [&](std::size_t index) {
        sheets[index] = std::make_shared<Sheet>(ReadSheet(files[index], shared));
    });

    Places places;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const std::shared_ptr<const Sheet> sheet = sheets[index];
        if (sheet->sprites.empty() && sheet->units.empty())
            continue;
        ClaimNames(places, *sheet);
        std::string name = files[index].lexically_relative(folder).replace_extension();
        std::ranges::replace(name, '/', '-');
        // The job holds copies and a share of the sheet, so it can run after this function has
        // returned.
        plan.jobs.push_back({.name = files[index],
                             .inputs = InputsOf(files[index], *sheet, clipFolder),
                             .run = [=] { return BakeSheet(name, *sheet, clipFolder); },
                             .codeFolder = "art"});
    }
}

} // namespace ruvenhall::baker
