#pragma once

#include "widgets/scroll_grid.h"

#include <memory>
#include <vector>

namespace ruvenhall {

/// The control of every long list. It drives the scroll grid on or under its object, and keeps each record's
/// `m_Index` equal to its place in the list.
class GUITestScrollView : public Component {
public:
    using Rows = std::vector<std::shared_ptr<RowData>>;

    ScrollGrid& Grid() const { return *grid; }
    const Rows& GetListData() const { return grid->data; }

    void Add(std::shared_ptr<RowData> cell);
    /// `RemoveAll` and one `Add` for each record, with one update of the rows in all.
    template <class Records>
    void Fill(const Records& records) {
        grid->data.assign(std::begin(records), std::end(records));
        Update();
    }
    /// Fills the list from `ReuseCellData`.
    void Setting();

    void RemoveAll();
    /// A place outside the list changes nothing, here and in the two moves.
    void Remove(int index = 0);
    void LastRemove() { Remove(Count() - 1); }
    /// Swaps the record at `index` with the one before it, or with the one after it.
    void ChangeFront(int index);
    void ChangeBack(int index) { ChangeFront(index + 1); }

    /// Calls `action` on each row in view: `list.ForEachRow<QuestCell>(&QuestCell::Refresh)`. A row that
    /// scrolls into view later is drawn afresh from its record.
    template <class Row, class Action, class... Arguments>
    void ForEachRow(Action&& action, const Arguments&... arguments) {
        grid->ForEachRow<Row>(std::forward<Action>(action), arguments...);
    }

    Rows ReuseCellData;

private:
    void OnCreate() override;
    int Count() const { return static_cast<int>(grid->data.size()); }
    void Update();

    Handle<ScrollGrid> grid;
};

} // namespace ruvenhall
