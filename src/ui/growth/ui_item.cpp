#include "ui/growth/ui_item.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "ui/common/gui_test_scroll_view.h"
#include "ui/growth/item_cell.h"
#include "ui/growth/screen_parts.h"
#include "widgets/label.h"

#include <fmt/core.h>

#include <algorithm>

namespace ruvenhall {

namespace {

constexpr std::string_view ItemsText = "1000000074";

} // namespace

bool UIItem::Initialize() {
    const Object& group = FindObject("Item Group");
    m_ScrollView = group.Find<GUITestScrollView>("Item Scroll View");
    m_NameLabel = group.Find<Label>("Item Name Label");
    m_ItemExplainLabel = group.Find<Label>("Item Explain Label");
    ItemSubGroup = group.Find("Item Sub Group");
    ItemSubGroup->SetActive(false);
    IsInitialize = true;
    return true;
}

void UIItem::SetActive(bool isActive) {
    ItemSubGroup->SetActive(isActive);
    if (isActive)
        ScrollSetting();
}

void UIItem::ScrollSetting() {
    if (!IsInitialize)
        return;
    m_ScrollView->Fill(
        BestFirst(PlayerMgr::Instance().Item, [](const ItemCellData& item) { return item.DB->Rank; }));
    SlotUpdate();
}

void UIItem::SlotUpdate() {
    const std::size_t count = PlayerMgr::Instance().Item.size();
    m_NameLabel->text = fmt::format("{} : {}{} / {}", DBMgr::GetText(ItemsText), count,
                                    Constant::SoldierCountColor, Constant::MaxItemSlot);
    m_ItemExplainLabel->SetActive(count == 0);
}

void UIItem::UpdateCellRefresh() {
    m_ScrollView->ForEachRow<ItemCell>(&ItemCell::Refresh);
}

void UIItem::UpdateCellRefresh(const std::shared_ptr<ItemCellData>& celldata) {
    const auto& rows = m_ScrollView->GetListData();
    if (const auto row = std::find(rows.begin(), rows.end(), celldata); row != rows.end())
        m_ScrollView->Remove(static_cast<int>(row - rows.begin()));
    UpdateCellRefresh();
    SlotUpdate();
}

} // namespace ruvenhall
