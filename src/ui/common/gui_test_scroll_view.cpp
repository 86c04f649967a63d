/*
 * Edits the scroll grid's records in place, and after each change numbers them anew and redraws
 * the rows. Except for `Setting`, the methods expect the grid to have been found.
 */
#include "ui/common/gui_test_scroll_view.h"

#include "engine/console.h"

namespace ruvenhall {

void GUITestScrollView::OnCreate() {
    grid = Owner().InChildren<ScrollGrid>();
}

void GUITestScrollView::Add(std::shared_ptr<RowData> cell) {
    grid->data.push_back(std::move(cell));
    Update();
}

void GUITestScrollView::Setting() {
    if (grid)
        Fill(ReuseCellData);
    else
        Console::Log("grid null return");
}

void GUITestScrollView::RemoveAll() {
    grid->data.clear();
    Update();
}

void GUITestScrollView::Remove(int index) {
    // `LastRemove` on an empty list arrives here as -1.
    if (index < 0 || index >= Count())
        return;
    grid->data.erase(grid->data.begin() + index);
    Update();
}

void GUITestScrollView::ChangeFront(int index) {
    // `ChangeBack` on the last of four records arrives as 4 and is refused, as is 0, which has no
    // record before it.
    if (index < 1 || index >= Count())
        return;
    std::swap(grid->data[index - 1], grid->data[index]);
    Update();
}

void GUITestScrollView::Update() {
    // Screens remove and move records by their number, so a stale one would hit the wrong record.
    for (int index = 0; index < Count(); ++index)
        grid->data[index]->m_Index = index;
    grid->UpdateAll();
}

} // namespace ruvenhall
