/*
 * Sorts the top-level elements of an SVG file into units and sprites, and composes each sprite
 * into a drawing of its own. ReadSheet indexes the file once, with the shared parts behind it, and
 * both kinds of element look up their references there. Elements of neither kind are skipped, but
 * can still be found by id.
 */
#include "baker/art/sheet.h"

#include "baker/art/unit_reader.h"

namespace ruvenhall::baker {
namespace {

SpriteDrawing ReadSprite(const Part& symbol, const PartLibrary& library) {
    const XmlSource& source = *symbol.source;
    const Part root = library.Root();
    SpriteDrawing sprite{.name = symbol.node.attribute("id").value()};
    if (sprite.name.empty() || !symbol.node.attribute("viewBox"))
        symbol.Fail("a sprite needs an id and a viewBox");

    const std::vector<float> view = source.Numbers(symbol.node, symbol.node.attribute("viewBox").value(), 4);
    sprite.view = {view[0], view[1], view[2], view[3]};
    // The sprite's own density wins over the root's, and that over the default.
    sprite.density =
        source.Number(symbol.node, "data-density", source.Number(root.node, "data-density", DefaultDensity));
    if (sprite.view.width <= 0 || sprite.view.height <= 0 || sprite.density <= 0)
        symbol.Fail("the sprite has no size");
    if (const pugi::xml_attribute border = symbol.node.attribute("data-border")) {
        sprite.border = source.Numbers(symbol.node, border.value(), 4);
        if (sprite.border[0] + sprite.border[2] > view[2] || sprite.border[1] + sprite.border[3] > view[3])
            symbol.Fail("the border is larger than the sprite");
    }

    Composer composer(library);
    const Scope sheetScope = Scope{}.Inside(root);
    const Scope spriteScope = sheetScope.Inside(symbol);
    // GroupLike enters the part's scope itself, so it is given the scope outside the part, while
    // the children get the one inside.
    std::string body = composer.GroupLike(root, {});
    body += composer.GroupLike(symbol, sheetScope);
    for (const pugi::xml_node child : symbol.node.children())
        body += composer.Element({&source, child}, spriteScope);
    // Defs() is complete only once the children are written, though its text goes in front of
    // them. The end tags close the groups of the symbol and the root.
    sprite.drawing = {source.Place(symbol.node), composer.Defs() + body + "</g></g>"};
    return sprite;
}

} // namespace

Sheet ReadSheet(const fs::path& file, const PartLibrary& shared) {
    const PartLibrary library({file}, &shared);
    const Part root = library.Root();
    Sheet sheet;
    for (const pugi::xml_node node : root.node.children())
        if (node.attribute("data-unit"))
            sheet.units.push_back(ReadUnit({root.source, node}, library));
        else if (std::string_view(node.name()) == "symbol")
            sheet.sprites.push_back(ReadSprite({root.source, node}, library));
    return sheet;
}

} // namespace ruvenhall::baker
