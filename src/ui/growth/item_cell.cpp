/*
 * Draws an owned item in a row of the item list and opens its details on a tap. OnCreate finds the
 * widgets once, and UpdateData then hands the row a record and redraws it, which can happen again
 * with another record. Refresh reads everything from that record, so it needs a successful
 * UpdateData first.
 */
#include "ui/growth/item_cell.h"

#include "constants/constant.h"
#include "engine/collider.h"
#include "foundation/db_mgr.h"
#include "player/records.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "ui/growth/effect_text.h"
#include "ui/growth/ui_item_info_popup.h"
#include "ui/main/ui_mgr.h"
#include "widgets/label.h"

#include <fmt/core.h>

namespace ruvenhall {

void ItemCell::OnCreate() {
    const Object& row = Owner();
    m_NameLabel = row.Find<Label>("Name Label");
    m_StatusLabel = row.Find<Label>("Status Label");
    m_NeedLabel = row.Find<Label>("Need Label");
    m_portrait = Portrait(row.Find("Portrait"));
    m_stars = StarRow(row.Find("Star Sprite"));
    m_CellObjects = row.Find("Cell Objects");
    OnClick(row.Find("Info Sprite"), [this](Object&) { OnClickSprite(); });
}

void ItemCell::UpdateData(const std::shared_ptr<RowData>& data) {
    // A record of another type casts to null, and the row then keeps what it showed before.
    if (auto item = std::dynamic_pointer_cast<ItemCellData>(data)) {
        m_CellData = std::move(item);
        Refresh();
    }
}

void ItemCell::Refresh() {
    using namespace Constant;
    const ItemCellData& item = *m_CellData;
    m_CellObjects->SetActive(!item.Explan);
    // A placeholder stops here, before its DB is read.
    if (item.Explan)
        return;

    m_portrait.Show(*item.DB);
    m_stars.Show(item.DB->Rank);
    m_StatusLabel->text = item.skill ? ItemEffectText(*item.skill, item.Level) : "";
    const std::string name = DBMgr::GetText(ContentsIndex::Item, item.DB->Index);
    // An item without a skill has no top level to compare with, so it takes the other branch and
    // shows its count against the number needed.
    if (item.skill && item.Level >= item.skill->MaxLevel) {
        m_NameLabel->text = fmt::format("{}Lv.{} {}{}", MaxLevelColor, item.Level, ItemNameColor, name);
        m_NeedLabel->text = fmt::format("{}{}/MAX", item.Count, MaxLevelColor);
    } else {
        const int needed = item.NeedLevelUpItemCount();
        m_NameLabel->text = fmt::format("{}Lv.{} {}", ItemNameColor, item.Level, name);
        // The count is coloured once it suffices: with 3 needed, "5/3" gets the colour and "2/3"
        // does not.
        m_NeedLabel->text =
            fmt::format("{}{}/{}", item.Count >= needed ? ItemInfoColor : "", item.Count, needed);
    }
}

void ItemCell::OnClickSprite() const {
    SoundMgr::Instance().Play_OpenPopup();
    UIMgr::Instance().ItemInfoPopup->SetActive(true, m_CellData, false);
    AdMgr::Instance().ShowBanner();
}

} // namespace ruvenhall
