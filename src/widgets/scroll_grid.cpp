/*
 * Shows a long list through a small set of rows that are used again and again. Scrolling and
 * UpdateAll both lead to Bind, which finds the records in view and passes to Show those that their
 * slot does not hold yet, or all of them after UpdateAll. Show creates a slot's row on first use,
 * moves it to its cell and hands it the record.
 */
#include "widgets/scroll_grid.h"

#include "engine/resources.h"
#include "engine/template.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace ruvenhall {

void ScrollGrid::Configure(const Settings& settings) {
    ScrollView::Configure(settings);
    m_rowTemplate = Resources::LoadTemplate(settings.Required("row"));
    if (!m_rowTemplate)
        settings.Fail(fmt::format("there is no file \"{}.xml\"", settings.Text("row")));
    m_cell = settings.Pair("cell", m_cell);
    m_columns = static_cast<std::size_t>(std::max(1, settings.Int("columns", 1)));
    m_padding = settings.Number("padding");
}

void ScrollGrid::UpdateAll() {
    // Rounds up, so 7 records in 3 columns take 3 lines.
    const std::size_t lines = (data.size() + m_columns - 1) / m_columns;
    SetContentHeight(static_cast<float>(lines) * m_cell.y + 2 * m_padding);
    Bind(true);
}

void ScrollGrid::ScrollToRow(std::size_t index) {
    const std::size_t line = index / m_columns;
    ScrollTo(static_cast<float>(line) * m_cell.y);
}

// There is a line of slots to spare, since a view can cut through a row at both ends: a height of
// 350 with cells of 100 gets 5 lines.
void ScrollGrid::Bind(bool again) {
    // Each record has one slot that can show it, so a row that stays in view is left alone by scrolling.
    m_slots.resize((static_cast<std::size_t>(std::ceil(size.y / m_cell.y)) + 1) * m_columns);
    // A list pulled past its end keeps the rows of that end bound.
    const float top = std::clamp(Offset(), 0.0f, MaxOffset()) - m_padding;
    const std::size_t first = static_cast<std::size_t>(std::max(0.0f, top / m_cell.y)) * m_columns;
    for (std::size_t index = first; index < first + m_slots.size(); ++index) {
        // With 15 slots in 3 columns, scrolling down from the first line to the second gives the
        // slots of records 0 to 2 to records 15 to 17 and leaves the other 12 alone.
        Slot& slot = m_slots[index % m_slots.size()];
        if (index >= data.size()) {
            slot.index.reset();
            if (slot.row)
                slot.row->SetActive(false);
        } else if (again || slot.index != index) {
            Show(slot, index);
        }
    }
}

void ScrollGrid::Show(Slot& slot, std::size_t index) {
    if (!slot.row)
        slot.row = m_rowTemplate->Instantiate(&Content()).Get<ScrollRow>();
    slot.index = index;

    const Vec2 cell(index % m_columns, index / m_columns);
    const Rect box = Box();
    Object& row = slot.row->Owner();
    row.position = {box.Centre().x + (cell.x - static_cast<float>(m_columns - 1) / 2) * m_cell.x,
                    box.max.y - m_padding - (cell.y + 0.5f) * m_cell.y, 0};
    row.SetActive(true);
    // This copy keeps the record alive even if UpdateData changes the list.
    const std::shared_ptr<RowData> record = data[index];
    slot.row->UpdateData(record);
}

} // namespace ruvenhall
