/*
 * Finds content files and keeps what was read from them in a cache that belongs to the current
 * World. Templates and clips are added as they are asked for, while the first search for a picture
 * reads all the atlases. Lookups give null for what does not exist. The pointers they give last as
 * long as the cache, since its maps do not move their elements.
 */
#include "engine/resources.h"

#include "engine/canvas.h"
#include "engine/template.h"
#include "engine/world.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

namespace ruvenhall {

namespace fs = std::filesystem;

struct ResourceCache {
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Pictures = std::unordered_map<std::string, Picture, NameHash, std::equal_to<>>;

    std::map<std::string, Template, std::less<>> templates;
    std::map<std::string, AudioClip, std::less<>> clips;
    // Unset until the atlases are read; a set but empty map means that no pictures were found, and
    // they are not sought again.
    std::optional<Pictures> pictures;
};

namespace {

ResourceCache& Cache() {
    auto& cache = World::Current().resources;
    if (!cache)
        cache = std::make_shared<ResourceCache>();
    return *cache;
}

void ReadPage(const Settings& page, ResourceCache::Pictures& pictures) {
    const Vec2 pageSize{page.Number("width"), page.Number("height")};
    Picture picture;
    for (std::size_t level = 0; level < picture.levels.size(); ++level)
        picture.levels[level] = std::make_shared<const Image>(
            Image{Resources::FileOf(page.Required("image"), fmt::format(".{}.qoi", level))});

    for (const Settings& sprite : page.children) {
        const auto [x, y, width, height] = sprite.Four("rect");
        // On a 512 x 256 page, the rect (64, 0, 128, 64) gives uv (0.125, 0) to (0.375, 0.25); at
        // a size 64 wide, the density is 2.
        picture.uv = {Vec2(x, y) / pageSize, Vec2(x + width, y + height) / pageSize};
        picture.size = sprite.Pair("size");
        picture.border = sprite.Four("border");
        picture.density = width / picture.size.x;
        // The first sprite of a name wins.
        pictures.emplace(sprite.Required("name"), picture);
    }
}

ResourceCache::Pictures ReadAtlases() {
    ResourceCache::Pictures pictures;
    std::error_code noAtlases;
    // The error code turns a missing folder into an empty walk instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(Resources::FileOf("Atlas", ""), noAtlases))
        if (entry.path().extension() == ".xml")
            if (const auto atlas = Settings::Load("Atlas/" + entry.path().stem().string()))
                for (const Settings& page : atlas->children)
                    ReadPage(page, pictures);
    return pictures;
}

} // namespace

std::string Resources::FileOf(std::string_view path, std::string_view extension) {
    return fmt::format("{}/{}{}", World::Current().options.contentFolder, path, extension);
}

std::string Resources::InstalledFolder() {
    // An executable at /opt/game/bin/run gives /opt/game/share/ruvenhall.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "ruvenhall";
}

std::optional<std::string> Resources::Text(std::string_view path) {
    std::ifstream stream(FileOf(path, ".txt"), std::ios::binary);
    if (!stream)
        return std::nullopt;
    // An empty file gives an empty text, not nullopt.
    return (std::ostringstream() << stream.rdbuf()).str();
}

const Template* Resources::LoadTemplate(std::string_view path) {
    auto& templates = Cache().templates;
    if (const auto loaded = templates.find(path); loaded != templates.end())
        return &loaded->second;
    // A failure is not remembered, so the file is looked for again next time.
    std::optional<Settings> root = Settings::Load(path);
    return root ? &templates.emplace(path, std::move(*root)).first->second : nullptr;
}

const AudioClip* Resources::LoadClip(std::string_view path) {
    AudioClip clip{fs::path(path).filename(), FileOf(path, ".wav")};
    // emplace keeps the clip of an earlier call, so pointers given out before stay valid.
    return fs::exists(clip.file) ? &Cache().clips.emplace(path, std::move(clip)).first->second : nullptr;
}

const Picture* Resources::FindPicture(std::string_view name) {
    auto& pictures = Cache().pictures;
    if (!pictures)
        pictures = ReadAtlases();
    const auto found = pictures->find(name);
    return found == pictures->end() ? nullptr : &found->second;
}

} // namespace ruvenhall
