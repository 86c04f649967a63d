/*
 * Reads the drawings, turns each wanted sprite, unit or clip into a tile, and lays the tiles out
 * as one captioned PNG. A tile starts as a caption and a function that draws it. The functions run
 * in parallel, and only then can Arrange place the tiles, since it needs the finished sizes. The
 * part library and the clips come from the art folder of the first file, whatever folders the
 * others lie in.
 */
#include "baker/preview/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "baker/art/sheet.h"
#include "baker/plan.h"
#include "baker/preview/canvas.h"
#include "baker/preview/film_strip.h"

namespace ruvenhall::baker {
namespace {

constexpr std::uint32_t Ground = 0xFF7F8C86;
constexpr int Gap = 10;
constexpr int CaptionHeight = 18;
constexpr int NarrowestTile = 84;
constexpr int UsualWidth = 1800;

struct Tile {
    std::string caption;
    std::function<Image()> draw;
    Image image;
    // The left edge of the tile, and the line on which its picture stands and below which its
    // caption hangs. Both are set by Arrange.
    int x = 0;
    int y = 0;

    int Width() const { return std::max(image.width, NarrowestTile); }
};

/// The art folder that `file` lies in. A draft that lies elsewhere is taken to belong to the working
/// folder's.
fs::path ArtFolderOf(const fs::path& file) {
    // Climbs from the file's own folder and stops at the root, which has no relative path left.
    for (fs::path folder = fs::absolute(file).parent_path(); folder.has_relative_path();
         folder = folder.parent_path())
        if (fs::exists(folder / "shared/materials.svg"))
            return folder;
    return "content/art";
}

Image DrawSprite(const SpriteDrawing& sprite, float zoom) {
    const Image image = Rasterize(sprite.drawing, sprite.view, zoom);
    const Box<double> all{0, 0, double(image.width), double(image.height)};
    Canvas canvas(image.width, image.height);
    // The faint shade shows how far the sprite's view reaches, even where the drawing leaves it
    // empty.
    canvas.Shade(all, 0.1);
    canvas.Draw(image, all);
    return canvas.Picture();
}

Image DrawUnit(const UnitDrawing& unit, float zoom) {
    const Image figure = RasterizeTrimmed(unit.whole, UnitDrawing::Reach, zoom).image;
    const Image portrait = DrawSprite(unit.portrait, zoom);
    const int width = std::max(figure.width, portrait.width);
    Canvas canvas(width, figure.height + portrait.height);
    const auto centre = [&](const Image& image, int top) {
        // Rounding down keeps the picture on whole pixels, so that it is not blurred: widths of
        // 101 and 84 give an offset of 8, not 8.5.
        canvas.Draw(image, {std::floor((width - image.width) / 2.0), double(top), double(image.width),
                            double(image.height)});
    };
    centre(figure, 0);
    centre(portrait, figure.height);
    return canvas.Picture();
}

void AddUnit(std::vector<Tile>& tiles, const UnitDrawing& unit, const fs::path& clipFolder,
             const PreviewOptions& options) {
    if (options.clips.empty()) {
        // The unit, the clip and the options are captured by value, because the sheet and the list
        // of clips are gone by the time the tile is drawn.
        tiles.push_back({unit.name, [=] { return DrawUnit(unit, options.zoom); }});
        return;
    }
    // Clip names must match exactly. A unit that has none of the clips asked for adds no tile.
    for (const UnitClip& clip : ClipsFor(unit, clipFolder))
        if (std::ranges::count(options.clips, clip.name) > 0)
            tiles.push_back({unit.name + ": " + clip.name,
                             [=] { return FilmStrip(unit, clip, options.frames, options.zoom); }});
}

/// Lays the tiles out in rows, standing on their captions, and draws them.
Image Arrange(std::vector<Tile>& tiles) {
    int width = 0;
    int height = Gap;
    for (auto first = tiles.begin(); first != tiles.end();) {
        auto last = first;
        int rowHeight = 0;
        // The first tile of a row is taken however wide it is, or the loop would never get past
        // it. After a tile 900 wide, x is 920, so one of 880 still fits and one of 881 starts a
        // new row.
        for (int x = Gap; last != tiles.end() && (last == first || x + last->Width() <= UsualWidth); ++last) {
            last->x = x;
            x += last->Width() + Gap;
            width = std::max(width, x);
            rowHeight = std::max(rowHeight, last->image.height);
        }
        // The row's height is known only now, so y is set in a second pass. Shorter pictures then
        // stand level with the tallest.
        for (; first != last; ++first)
            first->y = height + rowHeight;
        height += rowHeight + CaptionHeight + Gap;
    }

    Canvas canvas(width, height, Ground);
    for (const Tile& tile : tiles) {
        const Image& image = tile.image;
        canvas.Draw(image, {std::floor(tile.x + (tile.Width() - image.width) / 2.0),
                            double(tile.y - image.height), double(image.width), double(image.height)});
        canvas.Caption(tile.caption, {double(tile.x), double(tile.y), double(tile.Width()), CaptionHeight});
    }
    return canvas.Picture();
}

} // namespace

std::string ContactSheet(const std::vector<fs::path>& files, const PreviewOptions& options) {
    const fs::path folder = ArtFolderOf(files.front());
    const PartLibrary shared(FilesUnder(folder / "shared", ".svg"));
    const auto isWanted = [&](const std::string& name) {
        return name.find(options.only) != std::string::npos;
    };

    std::vector<Tile> tiles;
    for (const fs::path& file : files) {
        const Sheet sheet = ReadSheet(file, shared);
        for (const SpriteDrawing& sprite : sheet.sprites)
            if (isWanted(sprite.name))
                tiles.push_back(
                    {sprite.name, [sprite, &options] { return DrawSprite(sprite, options.zoom); }});
        for (const UnitDrawing& unit : sheet.units)
            if (isWanted(unit.name))
                AddUnit(tiles, unit, folder / "clips", options);
    }
    if (tiles.empty())
        throw std::runtime_error(files.front().string() + ": there is nothing to draw");

    // Each call touches only its own tile, so no lock is needed. A drawing that fails ends the
    // whole sheet, as InParallel rethrows.
    InParallel(tiles.size(), [&](std::size_t index) { tiles[index].image = tiles[index].draw(); });
    return EncodePng(Arrange(tiles));
}

} // namespace ruvenhall::baker
