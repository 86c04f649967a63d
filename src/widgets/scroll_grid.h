#pragma once

#include "widgets/row_data.h"
#include "widgets/scroll_view.h"

#include <functional>
#include <memory>
#include <vector>

namespace ruvenhall {

class Template;

/// The component on the root of a list's row template. One row shows many records in turn.
class ScrollRow : public Component {
public:
    virtual void UpdateData(const std::shared_ptr<RowData>& data) = 0;
};

/// A list of any length for which only the rows in view exist. Each is centred in its cell.
class ScrollGrid : public ScrollView {
public:
    /// Fits the scrolling to `data` and binds every row in view again. Call it after changing `data`.
    void UpdateAll();
    void ScrollToRow(std::size_t index);

    /// Calls `action` on each row in view that is a `Row`, with `arguments`.
    template <class Row, class Action, class... Arguments>
    void ForEachRow(Action&& action, const Arguments&... arguments) {
        // By number, since the action may change the list.
        for (std::size_t slot = 0; slot < m_slots.size(); ++slot)
            if (Row* row = m_slots[slot].index ? dynamic_cast<Row*>(m_slots[slot].row.Get()) : nullptr)
                std::invoke(action, *row, arguments...);
    }

    std::vector<std::shared_ptr<RowData>> data;

protected:
    void Configure(const Settings& settings) override;
    void OnScrolled() override { Bind(false); }

private:
    struct Slot {
        Handle<ScrollRow> row;
        std::optional<std::size_t> index;
    };

    void Bind(bool again);
    void Show(Slot& slot, std::size_t index);

    const Template* m_rowTemplate = nullptr;
    std::vector<Slot> m_slots;
    Vec2 m_cell{100, 100};
    std::size_t m_columns = 1;
    float m_padding = 0;
};

} // namespace ruvenhall
