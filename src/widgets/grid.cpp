/*
 * Places the active children of an object row by row in equal cells and keeps each child's z.
 */
#include "widgets/grid.h"

#include "engine/settings.h"

#include <algorithm>

namespace ruvenhall {

void Grid::Configure(const Settings& settings) {
    cell = settings.Pair("cell", cell);
    columns = settings.Int("columns");
    centred = settings.Flag("centred");
}

void Grid::Reposition() {
    std::vector<Object*> children = Owner().Children();
    std::erase_if(children, [](const Object* child) { return !child->ActiveSelf(); });
    const int count = static_cast<int>(children.size());
    // This is zero only without active children, and then the loop that divides by it does not
    // run.
    const int perRow = columns > 0 ? std::min(columns, count) : count;
    for (int i = 0; i < count; ++i) {
        Vec2 place(i % perRow, i / perRow);
        // Five children in rows of three move back by (1, 0.5) cells, so a full row runs from -1
        // to 1.
        if (centred)
            place -= Vec2(perRow - 1, (count - 1) / perRow) * 0.5f;
        children[i]->position = {place.x * cell.x, -place.y * cell.y, children[i]->position.z};
    }
}

} // namespace ruvenhall
