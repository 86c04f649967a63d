/*
 * Fills a row of six portraits with soldiers or items of the collection and covers those the
 * player does not own. The row's Type applies to all its entries and decides how each record is
 * cast, both in Refresh and on a tap. A tap builds fresh cell data from the database record alone,
 * so the details do not depend on an owned copy.
 */
#include "ui/rewards/collection_cell.h"

#include "engine/collider.h"
#include "engine/console.h"
#include "foundation/db_records.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/growth/ui_item_info_popup.h"
#include "ui/growth/ui_soldier_status.h"
#include "ui/main/ui_mgr.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

void OpenSoldier(const DBSoldier& kind) {
    auto soldier = std::make_shared<SoldierCellData>(&kind);
    // Marks the data as coming from the collection, since the status screen receives no owned
    // soldier here.
    soldier->ScrollType = SoldierScrollType::SoldierCollection;
    UIMgr::Instance().SoldierStatus->SetActive(true, false, std::move(soldier));
}

void OpenItem(const DBItem& kind) {
    const auto item = std::make_shared<ItemCellData>(&kind);
    // An item whose skill is not found is logged and its popup stays closed.
    if (!item->skill)
        return Console::Error("Not Found Skill Index ! " + std::to_string(kind.SkillIndex));
    UIMgr::Instance().ItemInfoPopup->SetActive(true, item, true);
}

} // namespace

void CollectionCell::OnCreate() {
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
        const std::string number = std::to_string(slot);
        // Slots are numbered from 0, so the objects are Portrait0 to Portrait5 and cover0 to
        // cover5.
        m_slots[slot] = {Portrait(Owner().Find("Portrait" + number)), Owner().Find("cover" + number)};
        OnClick(m_slots[slot].portrait.picture->Owner(), [this, slot](Object&) { OnClickSprite(slot); });
    }
}

void CollectionCell::UpdateData(const std::shared_ptr<RowData>& data) {
    if (auto entries = std::dynamic_pointer_cast<CollectionCellData>(data)) {
        m_CellData = std::move(entries);
        Refresh();
    }
}

void CollectionCell::Refresh() {
    const PlayerMgr& player = PlayerMgr::Instance();
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
        const Portrait& portrait = m_slots[slot].portrait;
        // A short last row leaves slots without an entry: with four entries, slots 4 and 5 hide
        // their piece and keep the cover on.
        const IDB* entry = slot < m_CellData->DB.size() ? m_CellData->DB[slot] : nullptr;
        bool owned = false;
        if (entry && m_CellData->Type == ContentsIndex::Soldier) {
            // The cast is unchecked and relies on Type matching the records; any type other than
            // Soldier is read as items.
            const auto& soldier = static_cast<const DBSoldier&>(*entry);
            portrait.Show(soldier);
            owned = player.FindSoldier(soldier.Index) != nullptr;
        } else if (entry) {
            const auto& item = static_cast<const DBItem&>(*entry);
            portrait.Show(item);
            owned = player.FindItem(item.Index) != nullptr;
        }
        portrait.piece->SetActive(entry != nullptr);
        SetCover(static_cast<int>(slot), !owned);
    }
}

void CollectionCell::SetCover(int coveernum, bool onoff) const {
    // The signed size keeps a negative number negative in the comparison, so it is rejected.
    if (coveernum >= 0 && coveernum < std::ssize(m_slots))
        m_slots[coveernum].cover->SetActive(onoff);
}

void CollectionCell::OnClickSprite(std::size_t slot) const {
    SoundMgr::Instance().Play_OpenPopup();
    // Slots past the end of a short row have no record to open.
    if (slot >= m_CellData->DB.size())
        return;
    const IDB& entry = *m_CellData->DB[slot];
    if (m_CellData->Type == ContentsIndex::Soldier)
        OpenSoldier(static_cast<const DBSoldier&>(entry));
    else
        OpenItem(static_cast<const DBItem&>(entry));
}

} // namespace ruvenhall
