/*
 * Opens a scrolling list of flags, rebuilt on each opening. A row's data carries just the number
 * of its first flag, and FlagCell draws the rest from that. A tap on a wired sprite plays the
 * touch sound and dismisses the panel.
 */
#include "ui/online/ui_change_flag_panel.h"

#include "runtime/sound_mgr.h"
#include "ui/common/gui_test_scroll_view.h"
#include "ui/main/ui_mgr.h"
#include "ui/online/flag_cell.h"
#include "ui/online/ui_rank_create_popup.h"
#include "ui/online/ui_rank_list_panel.h"

namespace ruvenhall {

namespace {

constexpr int CountryFlags = 192;

} // namespace

bool UIChangeFlagPanel::Initialize() {
    Bind("ChangeFlag Panel");
    m_ScrollView = Find<GUITestScrollView>("Scroll View");
    Wire({"OK_Sprite", "Black BG"});
    return true;
}

bool UIChangeFlagPanel::SetActive(bool isActive) {
    if (!isActive) {
        Dismiss();
        return true;
    }
    ScrollSetting();
    Open();
    return true;
}

bool UIChangeFlagPanel::Close() {
    const UIMgr& ui = UIMgr::Instance();
    // The nickname popup takes precedence when it is active. Otherwise the rank list is told,
    // which ignores the call while no list is cached.
    if (ui.RankCreate->Active())
        ui.RankCreate->ChangeFlag();
    else
        ui.RankList->ChangeFlag();
    return UIBase::Close();
}

void UIChangeFlagPanel::ScrollSetting() const {
    std::vector<std::shared_ptr<FlagCellData>> rows;
    // The bound is inclusive to give one more row after the country flags. If Slots were 4, rows
    // would start at 0, 4, up to 188, and the pass at 192 would add the row for NeutralFlag. Slots
    // has to divide 192 for that last pass to happen.
    for (int start = 0; start <= CountryFlags; start += FlagCell::Slots)
        rows.emplace_back(std::make_shared<FlagCellData>())->m_StartNum =
            start < CountryFlags ? start : NeutralFlag;
    m_ScrollView->Fill(rows);
}

void UIChangeFlagPanel::UpdateCellRefresh() const {
    m_ScrollView->ForEachRow<FlagCell>(&FlagCell::Refresh);
}

void UIChangeFlagPanel::OnClickSprite(Object&) {
    SoundMgr::Instance().Play_Button_Touch();
    SetActive(false);
}

} // namespace ruvenhall
