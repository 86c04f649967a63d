/*
 * Fills the rows of the flag picker and stores the flag that the player taps. A row derives its
 * flags from the start number of its record, so `Refresh` and the click handler both go through
 * `FlagAt` and agree on what a slot holds. `Refresh` needs a record, so `UpdateData` has to come
 * first.
 */
#include "ui/online/flag_cell.h"

#include "engine/collider.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/main/ui_mgr.h"
#include "ui/online/ui_change_flag_panel.h"
#include "widgets/sprite.h"

namespace ruvenhall {

void ShowFlag(Texture& texture, int flag) {
    texture.SetNumber(flag == 0 || texture.HasNumber(flag) ? flag : NeutralFlag);
}

void FlagCell::OnCreate() {
    for (int slot = 0; slot < Slots; ++slot) {
        const std::string number = std::to_string(slot);
        m_IconTextures_Obj[slot] = Owner().Find("Icon Texture BG " + number);
        m_IconTextures[slot] = Owner().Find<Texture>("Icon Texture " + number);
        m_IconCoverTextures[slot] = Owner().Find<Texture>("cover" + number);
        OnClick(m_IconTextures[slot]->Owner(), [this, slot](Object&) { OnClickSprite(slot); });
    }
}

void FlagCell::UpdateData(const std::shared_ptr<RowData>& data) {
    if (auto record = std::dynamic_pointer_cast<FlagCellData>(data)) {
        m_CellData = std::move(record);
        Refresh();
    }
}

int FlagCell::FlagAt(int slot) const {
    if (m_CellData->m_StartNum == NeutralFlag)
        return slot == 0 ? NeutralFlag : 0;
    // With a start number of 8, slot 0 holds flag 9 and slot 7 holds flag 16.
    return m_CellData->m_StartNum + slot + 1;
}

void FlagCell::Refresh() const {
    for (int slot = 0; slot < Slots; ++slot) {
        const int flag = FlagAt(slot);
        const bool chosen = flag == PlayerMgr::Instance().RankingFlag;
        m_IconTextures_Obj[slot]->SetActive(flag != 0);
        m_IconTextures_Obj[slot]->Find("Chosen").SetActive(chosen);
        m_IconTextures[slot]->SetNumber(flag);
        m_IconCoverTextures[slot]->SetNumber(flag);
        m_IconCoverTextures[slot]->SetActive(!chosen);
    }
}

void FlagCell::OnClickSprite(int slot) const {
    SoundMgr::Instance().Play_Button_Touch();
    // Stored before the refresh, because `Refresh` compares each slot with `RankingFlag` to decide
    // which one loses its cover.
    PlayerMgr::Instance().RankingFlag = FlagAt(slot);
    UIMgr::Instance().ChangeFlag->UpdateCellRefresh();
}

} // namespace ruvenhall
