#pragma once

#include "ui/growth/shop_layouts.h"
#include "widgets/scroll_grid.h"

namespace ruvenhall {

/// A row of the shop. It shows the one of its three layouts that fits its entry, and hands a tap on the buy
/// button to `PlayerMgr::ShopBuy`.
class ShopCell : public ScrollRow {
public:
    void UpdateData(const std::shared_ptr<RowData>& data) override;
    void Refresh();

private:
    void OnCreate() override;
    /// Runs only while the row shows the daily free carat.
    void OnUpdate() override;
    void OnClickSprite() const;

    Handle<Object> m_Tab_Carat;
    Handle<Object> m_Tab_Package;
    Handle<Object> m_Tab_Gacha;
    std::optional<CaratLayout> m_carat;
    std::optional<PackageLayout> m_package;
    std::optional<GachaLayout> m_gacha;
    std::shared_ptr<ShopCellData> m_CellData;
};

} // namespace ruvenhall
