/*
 * Runs the panel that lists the player's boxes. PlayerMgr's Box is the source, and the rows share
 * its records through pointers, so a changed record needs only a row refresh, while a changed
 * order needs ScrollSetting. The panel also sets up m_stage, updates it every frame and clears its
 * flow at each opening.
 */
#include "ui/rewards/ui_box.h"

#include "battle/feedback/hud_feedback.h"
#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "player/balance_text.h"
#include "player/notices.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "ui/common/gui_test_scroll_view.h"
#include "ui/main/ui_mgr.h"
#include "ui/rewards/box_cell.h"
#include "widgets/label.h"

#include <fmt/format.h>

#include <algorithm>

namespace ruvenhall {

namespace {

constexpr std::string_view TitleText = "1000000003";
constexpr std::string_view CounterText = "1000000076";
constexpr std::string_view NoBoxReadyText = "1000000990";

} // namespace

bool UIBox::Initialize() {
    Bind("Box Panel");
    m_ScrollView = Find<GUITestScrollView>("Scroll View");
    m_TitleLabel = Find<Label>("Title Label");
    m_PlayerCaratLabel = Find<Label>("Player Carat Label");
    m_emptyHint = Find("Empty Hint");
    Wire({"Black BG", "Esc Sprite", "AllOpen_Sprite"});
    BoxDrop = FindObject("Box Drop Sprite").Get<BoxDropComponent>();
    // This text lasts only until SlotUpdate replaces it with the counter.
    m_TitleLabel->text = DBMgr::GetText(TitleText);
    m_stage.Initialize();
    return true;
}

void UIBox::SetActive(bool isActive) {
    if (!isActive) {
        Dismiss();
        return;
    }
    m_stage.ForgetFlow();
    Open();
    RefreshGoods(PlayerMgr::Instance().m_Carat_New);
    ScrollSetting();
}

void UIBox::OnClickSprite(Object& obj) {
    // Leaves before the code below, which closes the panel for the other two sprites.
    if (obj.name == "AllOpen_Sprite")
        return OpenAll();
    SoundMgr::Instance().Play_Button_Touch();
    AdMgr::Instance().HideBanner();
    SetActive(false);
    UIMgr::Instance().CompareNewSprite();
}

void UIBox::Update() {
    if (IsInitialize)
        m_stage.Update();
}

void UIBox::ScrollSetting() {
    // RebuildBoxList can ask for this before the panel is built, when there is no scroll view to
    // fill.
    if (!IsInitialize)
        return;
    const RecordList<BoxCellData>& boxes = PlayerMgr::Instance().Box;
    const auto isReal = [](const auto& box) { return box->DB != nullptr; };

    RecordList<BoxCellData> rows;
    std::ranges::copy_if(boxes, std::back_inserter(rows), isReal);
    // False sorts before true and Open is compared first, so the order is: successful but not
    // Open, neither, Open and successful, Open only. Being stable, the sort keeps PlayerMgr's
    // order among equals.
    std::ranges::stable_sort(rows, {}, [](const auto& box) { return std::pair(box->Open, !box->Success); });
    // An entry without DB is kept out of the sort and put on top afterwards; only the first such
    // entry gets a row.
    if (const auto placeholder = std::ranges::find_if_not(boxes, isReal); placeholder != boxes.end())
        rows.insert(rows.begin(), *placeholder);
    m_ScrollView->Fill(rows);
    SlotUpdate();
}

void UIBox::SlotUpdate() {
    m_TitleLabel->text = fmt::format("{} : {}/{}", DBMgr::GetText(CounterText),
                                     PlayerMgr::Instance().Box.size(), Constant::MaxBoxSlot);
    // Looks at the rows, not at PlayerMgr, so the list must be filled or trimmed before this runs.
    m_emptyHint->SetActive(m_ScrollView->GetListData().empty());
}

void UIBox::UpdateCellRefresh() {
    m_ScrollView->ForEachRow<BoxCell>(&BoxCell::Refresh);
}

void UIBox::UpdateCellRefresh_remove(const std::shared_ptr<BoxCellData>& celldata) {
    const GUITestScrollView::Rows& rows = m_ScrollView->GetListData();
    // Sorting gives the rows other positions than in PlayerMgr's Box, so the index has to be
    // looked up among the rows.
    m_ScrollView->Remove(static_cast<int>(std::find(rows.begin(), rows.end(), celldata) - rows.begin()));
    UpdateCellRefresh();
    SlotUpdate();
}

void UIBox::RefreshGoods(const BigInteger& carat) {
    m_PlayerCaratLabel->text = BalanceText(GoodsType::Carat, carat);
}

void UIBox::OpenAll() {
    PlayerMgr& player = PlayerMgr::Instance();
    RecordList<BoxCellData> taken;
    for (const auto& box : player.Box) {
        if (!box->DB)
            continue;
        // A timer that has run out is settled here on the player's own record; an EndTime equal to
        // GameTime already counts.
        if (box->Open && box->EndTime <= player.GameTime)
            box->Success = true;
        // For a player without ads every real box qualifies, even one whose time is not up. The
        // boxes are gathered first and paid after the loop, so paying can alter player.Box without
        // disturbing this walk.
        if (box->Success || player.IsAdFree())
            taken.push_back(box);
    }

    if (taken.empty())
        ShowToast(NoBoxReadyText);
    else if (taken.size() == 1)
        BoxCell::OpenAtOnce(taken.front());
    else
        player.RewardBoxAll(taken);
}

} // namespace ruvenhall
