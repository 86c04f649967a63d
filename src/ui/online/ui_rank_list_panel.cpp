/*
 * Shows the rank list that UIMgr has cached from the server's answer. Opening fills the scroll
 * view from the top entries and then draws the player's own line separately. That line can be
 * redrawn alone, which the flag panel uses when it closes.
 */
#include "ui/online/ui_rank_list_panel.h"

#include "player/player_mgr.h"
#include "protocol/ranking_messages.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "ui/common/gui_test_scroll_view.h"
#include "ui/main/ui_mgr.h"
#include "ui/online/rank_cell.h"
#include "ui/online/ui_change_flag_panel.h"

namespace ruvenhall {

namespace {

// Null until an answer has been recorded, and again after RankingScreens::DropCachedRankList.
const ResponseRankListData_v32* CachedList() {
    return UIMgr::Instance().m_Receive_SendServer_RequestRankList_Data;
}

} // namespace

bool UIRankListPanel::Initialize() {
    Bind("RankList_PopupPanel");
    m_ScrollView = Find<GUITestScrollView>("Scroll View");
    m_ownLine = Find<RankCell>("My Rank");
    Wire({"Esc Sprite", "Black BG", "ChangeFlag_Sprite"});
    return true;
}

bool UIRankListPanel::SetActive(bool isActive) {
    if (!isActive) {
        Dismiss();
        return true;
    }
    ScrollSetting();
    ChangeFlag();
    Open();
    return true;
}

void UIRankListPanel::ScrollSetting() const {
    std::vector<std::shared_ptr<RankCellData>> rows;
    // Reads the cached list without a null test, unlike ChangeFlag. Each entry is a JSON text of
    // its own; one that does not parse is skipped, so three texts with one unreadable give two
    // rows.
    for (const std::string& text : CachedList()->RankDataInfo.TopRankList)
        if (const std::optional<RankDataInfo2> entry = RankDataInfo2::FromJson(text))
            rows.push_back(std::make_shared<RankCellData>(*entry));
    m_ScrollView->Fill(rows);
    // Starts each opening at the top, wherever the list was left.
    m_ScrollView->Grid().ScrollTo(0);
}

void UIRankListPanel::UpdateCellRefresh() const {
    m_ScrollView->ForEachRow<RankCell>(&RankCell::Refresh);
}

void UIRankListPanel::ChangeFlag() const {
    // UIChangeFlagPanel::Close can call this when no list has arrived yet.
    if (!CachedList())
        return;
    const auto own = std::make_shared<RankCellData>(CachedList()->RankDataInfo.MyRank);
    // The flag in the server's answer can be older than the player's latest choice, so the current
    // one replaces it.
    own->m_Flag = PlayerMgr::Instance().RankingFlag;
    m_ownLine->UpdateData(own);
}

void UIRankListPanel::OnClickSprite(Object& obj) {
    SoundMgr::Instance().Play_Button_Touch();
    if (obj.name == "ChangeFlag_Sprite") {
        UIMgr::Instance().ChangeFlag->SetActive(true);
    } else {
        AdMgr::Instance().HideBanner();
        SetActive(false);
    }
}

} // namespace ruvenhall
