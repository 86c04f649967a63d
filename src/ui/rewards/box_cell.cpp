/*
 * Shows one box of a scroll list and turns taps on it into starting, discarding, paying for or
 * opening that box. The list hands over a BoxCellData, which Refresh maps to buttons and clock;
 * the same shared record is written back when the timer starts or ends. OnUpdate polls GameTime
 * while the box runs and makes it ready at zero. Opening ends in PlayerMgr::RewardBox, except for
 * a video, where the cell only records what was asked for and raises a flag when the ad reports
 * back.
 */
#include "ui/rewards/box_cell.h"

#include "engine/collider.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "ui/common/ui_popup.h"
#include "ui/main/ui_mgr.h"
#include "ui/rewards/box_kinds.h"
#include "ui/rewards/ui_box.h"
#include "ui/rewards/ui_box_info_popup.h"
#include "widgets/label.h"
#include "widgets/slider.h"
#include "widgets/sprite.h"

#include <fmt/format.h>

namespace ruvenhall {

namespace {

constexpr std::string_view DiscardQuestion = "1000000822";

} // namespace

void BoxCell::OnCreate() {
    Object& row = Owner();
    m_CellObjects = row.Find("Cell Objects");
    m_NameLabel = row.Find<Label>("Name Label");
    m_BoxSprite = row.Find<Sprite>("Box Sprite");
    m_readyGlow = row.Find("Ready Glow");
    m_readyLabel = row.Find("Ready Label");
    m_TimeSlider = row.Find<Slider>("Time Slider");
    m_TimeLabel = row.Find<Label>("Time Label");
    m_LeftSprite = row.Find<Sprite>("Left Sprite");
    m_LeftNormalLabel = row.Find("Left Normal Label");
    m_openNowFace = row.Find("Open Now Face");
    m_RightSprite = row.Find("Right Sprite");
    m_Right2Sprite = row.Find("Right2 Sprite");
    m_Right2_Cover = row.Find("Right2 Cover");
    m_adFace = row.Find("Ad Face");
    m_freeFace = row.Find("Free Face");
    m_OpenSprite = row.Find("Open Sprite");
    row.Find<Label>("Left Bottom Carat Label").text = std::to_string(OpenNowPrice);

    OnClick(row, [this](Object&) { OnClickCell(); });
    // The four buttons share one handler, which tells them apart by object name, so a renamed
    // object breaks both this lookup and OnClickSprite.
    for (const char* button : {"Left Sprite", "Right Sprite", "Right2 Sprite", "Open Sprite"})
        OnClick(row.Find(button), [this](Object& obj) { OnClickSprite(obj); });
}

// Data of another type, or null, fails the cast and leaves the row showing its previous box.
void BoxCell::UpdateData(const std::shared_ptr<RowData>& data) {
    if (auto box = std::dynamic_pointer_cast<BoxCellData>(data)) {
        m_CellData = std::move(box);
        Refresh();
    }
}

void BoxCell::Refresh() {
    if (!m_CellData)
        return;
    const BoxCellData& box = *m_CellData;
    // An explanation row hides the cell and returns before its box record is read.
    m_CellObjects->SetActive(!box.Explan);
    if (box.Explan)
        return;
    m_NameLabel->text = DBMgr::GetText(ContentsIndex::Box, box.DB->Index);
    m_BoxSprite->SetSprite(BoxSpriteName(box.DB->Index));

    const PlayerMgr& player = PlayerMgr::Instance();
    const bool adFree = player.IsAdFree();
    // Exactly one of adFree, waiting, ready and running is true, so the buttons below cannot show
    // two states at once. Being ad-free overrides whatever the timer says.
    const bool waiting = !adFree && !box.Open;
    const bool ready = !adFree && box.Open && box.Success;
    const bool running = !adFree && box.Open && !box.Success;

    m_readyGlow->SetActive(adFree || ready);
    m_readyLabel->SetActive(adFree);
    m_TimeSlider->SetActive(!adFree);
    // One button serves two states: the label under it is for starting the timer, the other face
    // for opening at once.
    m_LeftSprite->SetActive(waiting || running);
    m_LeftNormalLabel->SetActive(waiting);
    m_openNowFace->SetActive(running);
    m_RightSprite->SetActive(waiting);
    m_Right2Sprite->SetActive(adFree || running);
    m_adFace->SetActive(!adFree);
    m_freeFace->SetActive(adFree);
    m_OpenSprite->SetActive(ready);
    RefreshADCheck();

    // A waiting box shows its full duration. A running one is clamped at zero, because GameTime
    // may have passed EndTime before OnUpdate notices.
    if (waiting)
        ShowTime(TimeSpan::FromMinutes(box.DB->EndMinute));
    else
        ShowTime(running ? std::max(box.EndTime - player.GameTime, TimeSpan()) : TimeSpan());
}

void BoxCell::RefreshADCheck() {
    m_Right2_Cover->SetActive(!PlayerMgr::Instance().IsAdFree() && !AdMgr::Instance().CheckRewardAD());
}

// Only a box whose timer runs gets past the guard. Setting Success closes the guard again, so the
// expiry is handled once.
void BoxCell::OnUpdate() {
    if (!m_CellData || m_CellData->Explan || !m_CellData->Open || m_CellData->Success)
        return;
    RefreshADCheck();
    const TimeSpan left = m_CellData->EndTime - PlayerMgr::Instance().GameTime;
    if (left <= TimeSpan()) {
        m_CellData->Success = true;
        Refresh();
        UIMgr::Instance().CompareNewSprite();
    } else if (left.Ticks() / TimeSpan::TicksPerSecond != m_shownSeconds) {
        ShowTime(left);
    }
}

// Writes the clock and the slider from the time left. A waiting box of 1560 minutes reads
// 1.02:00:00 with a full slider; a running box of 60 minutes with 15 left reads 00:15:00 at 0.25.
void BoxCell::ShowTime(TimeSpan left) {
    // Remembered so that OnUpdate rewrites the label only when the whole second changes, not each
    // frame.
    m_shownSeconds = left.Ticks() / TimeSpan::TicksPerSecond;
    const std::string days = !m_CellData->Open && left.Days() > 0 ? fmt::format("{}.", left.Days()) : "";
    m_TimeLabel->text =
        fmt::format("{}{:02}:{:02}:{:02}", days, left.Hours(), left.Minutes(), left.Seconds());
    const int minutes = m_CellData->DB->EndMinute;
    // A box with no duration gets an empty slider instead of a division by zero.
    m_TimeSlider->SetValue(minutes > 0 ? static_cast<float>(left.TotalMinutes() / minutes) : 0);
}

void BoxCell::OnClickCell() {
    if (m_CellData && !m_CellData->Explan)
        UIMgr::Instance().BoxInfoPopup->SetActive(true, m_CellData);
}

void BoxCell::OnClickSprite(Object& obj) {
    // Discarding only asks here; the popup receives the box and the RemoveBox type. Once the timer
    // has started, the tap is ignored.
    if (obj.name == "Right Sprite") {
        if (m_CellData->Open)
            return;
        SoundMgr::Instance().Play_OpenPopup();
        UIMgr::Instance().Popup->SetActive(true, DBMgr::GetText(DiscardQuestion), m_CellData,
                                           UiYesNoPopupType::RemoveBox);
        return;
    }

    SoundMgr::Instance().Play_Button_Touch();
    if (obj.name == "Open Sprite")
        PlayerMgr::Instance().RewardBox(m_CellData, false, false);
    else if (obj.name == "Right2 Sprite")
        OpenForAd();
    else if (m_CellData->Open)
        OpenForCarat();
    else
        StartTimer();
}

void BoxCell::StartTimer() {
    m_CellData->Open = true;
    // The end is stored as a point in GameTime, not as a remainder, so it holds while no row shows
    // the box: 90 minutes started at 10:00 end at 11:30.
    m_CellData->EndTime = PlayerMgr::Instance().GameTime.AddMinutes(m_CellData->DB->EndMinute);
    Refresh();
    UIMgr::Instance().CompareNewSprite();
}

void BoxCell::OpenForCarat() {
    PlayerMgr& player = PlayerMgr::Instance();
    // The price is taken first; if SetGoods refuses, the box stays as it was.
    if (!player.SetGoods(GoodsType::Carat, SpendType::Minus, OpenNowPrice))
        return;
    UIMgr::Instance().Box->RefreshGoods(player.m_Carat_New);
    OpenAtOnce(m_CellData);
}

void BoxCell::OpenForAd() {
    PlayerMgr& player = PlayerMgr::Instance();
    // The cover doubles as the lock: while it is shown, no video is loaded.
    if (m_Right2_Cover->ActiveSelf())
        return;
    // An ad-free player needs no started timer, so this box may be opened while its Open is still
    // false.
    if (player.IsAdFree())
        return OpenAtOnce(m_CellData);
    if (!m_CellData->Open)
        return;
    // Type, box and cleared flag are set before the ad is shown, so its callback finds them in
    // place. The callback captures the player and not this row, which may show another box by
    // then.
    player.AdsType = AdsRewardType::DecreaseBoxOpenTime;
    player.AdsObject = m_CellData;
    player.RewardAd_isShowEnd = false;
    AdMgr::Instance().ShowRewardAd([&player](ADRewardState) { player.RewardAd_isShowEnd = true; });
}

// Static and handed the box, so it works without a row that shows it. Success is set before
// RewardBox receives the record.
void BoxCell::OpenAtOnce(const std::shared_ptr<BoxCellData>& box) {
    box->Success = true;
    PlayerMgr::Instance().RewardBox(box, false, false);
}

} // namespace ruvenhall
