#pragma once

#include "ui/common/portrait.h"
#include "widgets/scroll_grid.h"

namespace ruvenhall {

class Label;
struct ItemCellData;

/// A row of the item tab: an owned item, its effect, and its spare copies towards the next level.
class ItemCell : public ScrollRow {
public:
    void UpdateData(const std::shared_ptr<RowData>& data) override;
    void Refresh();

private:
    void OnCreate() override;
    void OnClickSprite() const;

    Handle<Label> m_NameLabel;
    Handle<Label> m_StatusLabel;
    Handle<Label> m_NeedLabel;
    Portrait m_portrait;
    StarRow m_stars;
    /// All that a placeholder record leaves out.
    Handle<Object> m_CellObjects;
    std::shared_ptr<ItemCellData> m_CellData;
};

} // namespace ruvenhall
