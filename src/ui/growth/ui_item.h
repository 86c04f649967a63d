#pragma once

#include "ui/common/ui_base.h"

#include <memory>

namespace ruvenhall {

class GUITestScrollView;
class Label;
struct ItemCellData;

/// The item tab: the player's items, highest grade first, under the count of the slots in use.
class UIItem : public UIBase {
public:
    bool Initialize() override;
    void OnLanguage() override { ScrollSetting(); }
    void SetActive(bool isActive);

    /// Builds the list and the counter anew.
    void ScrollSetting();
    /// Redraws the rows.
    void UpdateCellRefresh();
    /// Drops the row of an item whose last copy was sold.
    void UpdateCellRefresh(const std::shared_ptr<ItemCellData>& celldata);

private:
    void SlotUpdate();

    Handle<GUITestScrollView> m_ScrollView;
    Handle<Label> m_NameLabel;
    Handle<Label> m_ItemExplainLabel;
    Handle<Object> ItemSubGroup;
};

} // namespace ruvenhall
