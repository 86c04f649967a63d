/*
 * Packs sprites onto pages and writes each page at three sizes, with an XML index of where the
 * sprites lie. AddPages wraps sprites in rimmed cells, sorts them by height and calls FillPage
 * until none wait; each page is then described in the index, painted and encoded. The index and
 * the page count carry over from one call of AddPages to the next, and Finish must follow the last
 * call, since it writes the index as it stands.
 */
#include "baker/art/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ruvenhall::baker {
namespace {

constexpr int Levels = 3;
/// One pixel of the smallest level. Sprites start on this grid and their edges are repeated this far, so that
/// no level mixes a sprite with its neighbour or with the empty page.
constexpr int Grid = 1 << (Levels - 1);
constexpr int LargestPage = 1024;

/// A sprite with the rim round it.
struct Cell {
    // Points into the caller's list, which has to stay in place for as long as the cell is used.
    const SpriteImage* sprite;
    Box<int> box;
};

struct Page {
    std::vector<Cell> cells;
    int width = 0;
    int height = 0;
};

// Rounds up to the grid and adds a rim on both sides: 10 pixels become 12, then 20. As cell sides
// are multiples of 4, so are the cells' places and the page's sides, and two halvings leave no
// remainder.
int CellSide(int pixels) {
    return (pixels + Grid - 1) / Grid * Grid + 2 * Grid;
}

std::vector<Cell> TallestFirst(const std::vector<SpriteImage>& sprites) {
    std::vector<Cell> cells;
    cells.reserve(sprites.size());
    for (const SpriteImage& sprite : sprites)
        cells.push_back({&sprite, {0, 0, CellSide(sprite.image.width), CellSide(sprite.image.height)}});
    std::ranges::stable_sort(cells, std::greater{}, [](const Cell& cell) { return cell.box.height; });
    return cells;
}

/// Takes as many of `waiting`, which are sorted tallest first, as fit on shelves of one page.
Page FillPage(std::vector<Cell>& waiting) {
    double area = 0;
    for (const Cell& cell : waiting)
        area += double(cell.box.width) * cell.box.height;
    // Aims for a roughly square page with some slack: four cells of 100 by 100 give 200 * 1.25 =
    // 250, so two fit on a shelf and the page ends up 200 by 200.
    int side = std::min(int(std::sqrt(area) * 1.25), LargestPage);
    for (const Cell& cell : waiting)
        if (cell.box.width <= LargestPage)
            side = std::max(side, cell.box.width);

    Page page;
    std::vector<Cell> left;
    std::vector<Box<int>> shelves;
    for (Cell cell : waiting) {
        auto shelf =
            std::ranges::find_if(shelves, [&](Box<int> row) { return row.width + cell.box.width <= side; });
        if (shelf == shelves.end()) {
            // Only a sprite that opens a page may take it beyond the usual size.
            const bool fits = cell.box.width <= std::max(page.width, LargestPage) &&
                              page.height + cell.box.height <= LargestPage;
            // A page with no cells takes whatever comes first, so a call removes at least one
            // waiting cell and the loop in AddPages ends. A refused cell keeps its place in the
            // order, while smaller ones after it may still fit.
            if (!fits && !page.cells.empty()) {
                left.push_back(cell);
                continue;
            }
            // The first cell sets the shelf's height, and none after it is taller. The shelf's
            // width counts only what is filled.
            shelf = shelves.insert(shelves.end(), {0, page.height, 0, cell.box.height});
            page.height += cell.box.height;
        }
        cell.box.x = shelf->width;
        cell.box.y = shelf->y;
        shelf->width += cell.box.width;
        page.width = std::max(page.width, shelf->width);
        page.cells.push_back(cell);
    }
    waiting = std::move(left);
    return page;
}

Image Paint(const Page& page) {
    Image picture(page.width, page.height);
    for (const auto& [sprite, box] : page.cells) {
        const Image& image = sprite->image;
        // The clamp repeats the sprite's outer pixels over the rim. For a sprite 10 wide in a cell
        // of 20, columns 0 to 3 copy its column 0 and columns 14 to 19 its column 9.
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x)
                picture.At(box.x + x, box.y + y) = image.At(std::clamp(x - Grid, 0, image.width - 1),
                                                            std::clamp(y - Grid, 0, image.height - 1));
    }
    return picture;
}

void Describe(const Cell& cell, pugi::xml_node page) {
    const SpriteImage& sprite = *cell.sprite;
    pugi::xml_node node = page.append_child("sprite");
    node.append_attribute("name") = sprite.name.c_str();
    // The rim is left out, so a cell at 20 gives a rectangle at 24, in pixels of the largest
    // level.
    node.append_attribute("rect") = fmt::format("{} {} {} {}", cell.box.x + Grid, cell.box.y + Grid,
                                                sprite.image.width, sprite.image.height)
                                        .c_str();
    node.append_attribute("size") = fmt::format("{} {}", sprite.width, sprite.height).c_str();
    if (!sprite.border.empty())
        node.append_attribute("border") = fmt::format("{}", fmt::join(sprite.border, " ")).c_str();
}

} // namespace

SpriteImage Rasterize(const SpriteDrawing& sprite) {
    return {sprite.name, Rasterize(sprite.drawing, sprite.view, sprite.density), sprite.view.width,
            sprite.view.height, sprite.border};
}

bool FitOnOnePage(const std::vector<SpriteImage>& sprites) {
    std::vector<Cell> waiting = TallestFirst(sprites);
    // The page itself is dropped; only what FillPage leaves in the list counts. An empty list
    // fits.
    FillPage(waiting);
    return waiting.empty();
}

AtlasWriter::AtlasWriter(std::string name, Outputs& outputs) : m_name(std::move(name)), m_outputs(outputs) {
    m_index.append_child("atlas");
}

void AtlasWriter::AddPages(const std::vector<SpriteImage>& sprites) {
    std::vector<Cell> waiting = TallestFirst(sprites);
    while (!waiting.empty()) {
        const Page page = FillPage(waiting);
        const std::string path = fmt::format("Atlas/{}-{}", m_name, m_pageCount++);
        pugi::xml_node node = m_index.document_element().append_child("page");
        node.append_attribute("image") = path.c_str();
        node.append_attribute("width") = page.width;
        node.append_attribute("height") = page.height;
        for (const Cell& cell : page.cells)
            Describe(cell, node);

        Image picture = Paint(page);
        for (int level = 0; level < Levels; ++level) {
            if (level > 0)
                picture = Halved(picture);
            m_outputs[fmt::format("{}.{}.qoi", path, level)] = EncodeQoi(picture);
        }
    }
}

void AtlasWriter::Finish() {
    m_outputs[fmt::format("Atlas/{}.xml", m_name)] = XmlText(m_index);
}

} // namespace ruvenhall::baker
