#pragma once

#include "ui/common/portrait.h"
#include "widgets/scroll_grid.h"

#include <array>
#include <memory>

namespace ruvenhall {

struct CollectionCellData;

/// Six entries of the collection. A tap opens an entry's details at level 1, whether it is owned or not.
class CollectionCell : public ScrollRow {
public:
    void UpdateData(const std::shared_ptr<RowData>& data) override;
    void Refresh();
    /// A number without a slot changes nothing.
    void SetCover(int coveernum, bool onoff) const;

private:
    struct Slot {
        Portrait portrait;
        Handle<Object> cover;
    };

    void OnCreate() override;
    void OnClickSprite(std::size_t slot) const;

    std::array<Slot, 6> m_slots;
    std::shared_ptr<CollectionCellData> m_CellData;
};

} // namespace ruvenhall
