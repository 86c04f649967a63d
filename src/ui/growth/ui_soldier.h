#pragma once

#include "foundation/enums.h"
#include "ui/common/ui_base.h"
#include "ui/growth/screen_parts.h"

#include <memory>

namespace ruvenhall {

class GUITestScrollView;
class Label;
struct SoldierCellData;

/// The soldier tab: the squad on one page, the storage on the other, and the way to the soldier shop.
class UISoldier : public UIBase {
public:
    using Page = ruvenhall::SoldierScrollType;

    bool Initialize() override;
    void OnLanguage() override { SoldierScrollSetting(SoldierScrollType); }
    void OnClickSprite(Object& obj) override;

    /// Shows the tab and rebuilds that page, or hides the tab. `SoldierBuy` opens the shop over the page that
    /// is on show.
    void SetActive(bool isActive, Page type = Page::Soldier);
    bool SoldierActive() const { return SoldierSubGroup && SoldierSubGroup->ActiveSelf(); }
    Page GetSoldierScrollType() const { return SoldierScrollType; }
    bool SoldierScrollSetting(Page type);

    /// Takes that soldier's row out of the list, and counts again.
    void UpdateCellRefresh(const std::shared_ptr<SoldierCellData>& celldata, Page type);
    /// Swaps a row with the one above it, or with the one below it.
    void UpdateCellRefresh_Front(int index);
    void UpdateCellRefresh_Back(int index);
    /// Has every row compare its price with the player's gold.
    bool CheckCover();

    /// Whether the player can pay for an offer. Spends nothing.
    static bool Buy(const SoldierCellData& celldata);
    /// Whether the tutorial has let go of the tab's pages, rows and arrows.
    static bool TutorialIsPast();

    /// The page that was shown last.
    Page SoldierScrollType = Page::None;

private:
    void CheckCount(Page type);
    void SlotUpdate(int count, int count_storage);

    Handle<Object> SoldierSubGroup;
    Handle<GUITestScrollView> ScrollView;
    PageButton m_squadButton;
    PageButton m_storageButton;
    Handle<Label> m_TeamLabel;
    Handle<Label> m_ReservedLabel;
};

} // namespace ruvenhall
