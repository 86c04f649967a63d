#pragma once

#include "player/records.h"
#include "ui/common/ui_base.h"
#include "ui/growth/screen_parts.h"

#include <array>

namespace ruvenhall {

class GUITestScrollView;

/// The shop tab. It owns the catalogue, and shows it on three pages: carat, packages and draws.
class UINewShop : public UIBase {
public:
    bool Initialize() override;
    void OnLanguage() override { ScrollSetting(m_TabType); }
    /// The shop always opens on its carat page.
    void SetActive(bool isActive);
    void OnClickSprite(Object& obj) override;

    /// Turns to a page. The first visit of the draws hands out the tutorial's gift.
    void ScrollSetting(ShopTabType type);
    void ForceChangeTab_3() { ScrollSetting(ShopTabType::Gacha); }
    ShopTabType GetScrollType() const { return m_TabType; }

    /// Redraws the rows of one page.
    void UpdateCellRefresh(ShopTabType type);
    void UpdateCellRefresh_1() { UpdateCellRefresh(ShopTabType::Carat); }
    void UpdateCellRefresh_2() { UpdateCellRefresh(ShopTabType::Package); }
    void UpdateCellRefresh_3() { UpdateCellRefresh(ShopTabType::Gacha); }
    /// Lights the marker while the player holds any draw ticket.
    void CheckNewGacha();

    /// The catalogue, in the order of the shop numbers.
    RecordList<ShopCellData> Cells;

private:
    struct Page {
        ShopTabType type = ShopTabType::None;
        PageButton button;
        Handle<GUITestScrollView> list;
    };

    void Fill(const Page& page);

    std::array<Page, 3> m_pages;
    Handle<Object> NewGachaSprite;
    Handle<Object> ShopSubGroup;
    ShopTabType m_TabType = ShopTabType::None;
};

} // namespace ruvenhall
