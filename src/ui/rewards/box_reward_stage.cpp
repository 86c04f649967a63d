/*
 * Runs the reward overlay as a state machine: Apply enters a state, and taps, the back key and the
 * End button decide which comes next. Starting states clear the stage and show a wrapping or a
 * first prize; Tap then checks each tap and Advance picks the next reveal from what the reward
 * still holds. A single reward lives in m_RewardInfo, that of many boxes in m_RewardInfoList, and
 * an empty m_RewardInfo is what tells them apart. Update must run each frame for the ad offer and
 * for noticing that the soldier popup has closed.
 */
#include "ui/rewards/box_reward_stage.h"

#include "engine/collider.h"
#include "engine/tween.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/growth/ui_new_soldier_popup.h"
#include "ui/main/ui_mgr.h"
#include "ui/rewards/ui_achievement.h"
#include "ui/rewards/ui_daily_achievement.h"

namespace ruvenhall {

namespace {

using State = UIBoxRewardState;

/// The tap that a state waits for; `None` for one that waits for something else.
State AwaitedTap(State state) {
    switch (state) {
    case State::Start:
    case State::RewardHonor:
    case State::RewardCarat:
        return State::TapClick;
    case State::RewardHonor_All:
    case State::RewardCarat_All:
        return State::TapClick_All;
    // Each flow has its own tap state, so a tap meant for one flow cannot advance another.
    case State::SoldierGacha_Start:
    case State::SoldierGacha_RewardSoulStone:
        return State::SoldierGacha_TapClick;
    case State::ItemGacha_Start:
    case State::ItemGacha_RewardSoulStone:
        return State::ItemGacha_TapClick;
    // States such as RewardItem, RewardItem_All and the single rewards land here: they are left by
    // the End button, not by a tap.
    default:
        return State::None;
    }
}

} // namespace

void BoxRewardStage::Initialize() {
    Object& panel = FindObject("Box Reward Panel");
    m_BoxRewardPanel = panel;
    m_BoxObjectPanel = panel.Find("Object Panel");
    m_LightSprite = panel.Find("Light Sprite");
    m_RewardObject = panel.Find("Reward Object");
    m_TimerFx_Reward = panel.Find("fx_box_open_fx");
    m_wrapping.Bind(panel);
    m_prize.Bind(panel);
    m_grid.Bind(panel);
    m_tapHint.Bind(panel);
    m_endButton.Bind(panel);
    m_doubleOffer.Bind(panel);

    // The backdrop carries the taps that advance the show; the two buttons act only on their own
    // states or end it.
    OnClick(panel.Find("Box Reward BG Sprite"), [this](Object&) { OnBackdrop(); });
    OnClick(panel.Find("End Sprite"), [this](Object&) { OnEndButton(); });
    OnClick(panel.Find("Ad Sprite"), [this](Object&) { OnDoubleButton(); });
    panel.SetActive(false);
}

bool BoxRewardStage::Active() const {
    return m_BoxRewardPanel && m_BoxRewardPanel->ActiveSelf();
}

void BoxRewardStage::Apply(State state, const RewardInfo& info, const RewardInfo2& infolist) {
    // Stopped on every call, before the switch, so that a countdown cannot start an ad over a
    // later state. SingleCarat starts its own afterwards, in BeginSingle.
    m_doubleOffer.StopCountdown();
    const RewardInfo shown = m_RewardInfo.value_or(RewardInfo{});
    switch (state) {
    case State::Start:
        return BeginWrapped(state, UIBoxInnerType::Normal, info);
    case State::SoldierGacha_Start:
        return BeginWrapped(state, UIBoxInnerType::SoldierGacha, info);
    case State::ItemGacha_Start:
        return BeginWrapped(state, UIBoxInnerType::ItemGacha, info);
    case State::RewardHonor_All:
        // Passing no single reward empties m_RewardInfo, which sends Advance down the branch for
        // the list. There is no wrapping in this flow, so the honor is revealed at once.
        Begin(state, std::nullopt);
        m_BoxInnerType = UIBoxInnerType::NormalAll;
        m_RewardInfoList = infolist;
        // The honor of many boxes rings twice at once, louder than that of one.
        SoundMgr::Instance().Play_Gacha_AllGet();
        return RevealFirst(state, GoodsType::Honor, infolist.Honor);
    case State::SingleCarat:
    case State::SingleHonor:
    case State::SingleBuyCarat:
    case State::SingleBox:
        return BeginSingle(state, info);

    case State::TapClick:
    case State::TapClick_All:
    case State::SoldierGacha_TapClick:
    case State::ItemGacha_TapClick:
        return Tap(state);

    case State::RewardHonor:
        return RevealFirst(state, GoodsType::Honor, shown.Honor);
    case State::SoldierGacha_RewardSoulStone:
    case State::ItemGacha_RewardSoulStone:
        // The soul stones of a draw travel in the Honor field.
        return RevealFirst(state, GoodsType::SoulStone, shown.Honor);
    case State::RewardCarat:
        // The last argument says whether items come next; if they do, the End button is held back.
        return RevealCarat(state, shown.Carat, shown.ItemIndex != 0);
    case State::RewardCarat_All:
        return RevealCarat(state, m_RewardInfoList.Carat, !m_RewardInfoList.ItemIndex.empty());
    case State::RewardItem:
    case State::ItemGacha_RewardItem:
        return RevealItem(state);
    case State::RewardItem_All:
        return RevealGrid();
    case State::SoldierGacha_RewardSoldier:
        return RevealSoldier();

    case State::End_Pause:
        return Pause();
    case State::End:
        return End();
    default:
        return;
    }
}

// While the soldier popup is up, the key is left to others. Otherwise it counts as taken even when
// Tap refuses it, for instance during an animation.
bool BoxRewardStage::TakeBackKey() {
    if (!Active() || m_BoxRewardState == State::None || m_BoxRewardState == State::SoldierGacha_RewardSoldier)
        return false;
    if (const State tap = AwaitedTap(m_BoxRewardState); tap != State::None)
        Apply(tap);
    else
        Collect();
    return true;
}

void BoxRewardStage::Update() {
    // Polling drives both the countdown and the cover of the ad button; it stops as soon as the
    // state changes.
    if (m_BoxRewardState == State::SingleCarat)
        m_doubleOffer.RefreshADCheck();
    // Behind the reveal the stage has no button, so it must not outlast it, however that was closed.
    else if (m_BoxRewardState == State::SoldierGacha_RewardSoldier &&
             !UIMgr::Instance().NewSoldierPopup->IsActive())
        End();
}

void BoxRewardStage::ForgetFlow() {
    // A stage that is showing something still needs its flow, since OnBackdrop picks the tap by
    // it.
    if (!Active())
        m_BoxInnerType = UIBoxInnerType::None;
}

// Drops a tap that does not fit the state, comes while the next step is pending, or comes while
// the light or the prize is still popping in.
void BoxRewardStage::Tap(State command) {
    if (command != AwaitedTap(m_BoxRewardState) || !m_nextclickok || Tween::IsRunning(*m_LightSprite) ||
        Tween::IsRunning(*m_RewardObject))
        return;
    // Cleared before Advance, because the state entered there may set it again; clearing it
    // afterwards would lock the stage.
    m_nextclickok = false;
    Advance();
}

// Picks the next state and skips empty steps. Honor 10, carat 0 and an item go from RewardHonor
// straight to RewardItem; with carat 50, RewardCarat comes between them.
void BoxRewardStage::Advance() {
    const State state = m_BoxRewardState;
    if (state == State::Start)
        return Unwrap(State::RewardHonor);
    if (state == State::SoldierGacha_Start)
        return Unwrap(State::SoldierGacha_RewardSoulStone);
    if (state == State::ItemGacha_Start)
        return Unwrap(State::ItemGacha_RewardSoulStone);

    // Many boxes: honor, then carat if there is some, then the grid of items, or the end if there
    // are none.
    if (!m_RewardInfo) {
        if (state == State::RewardHonor_All && m_RewardInfoList.Carat != 0)
            return Apply(State::RewardCarat_All);
        return Apply(m_RewardInfoList.ItemIndex.empty() ? State::End : State::RewardItem_All);
    }
    // Asked only after the honor; without the state check, RewardCarat would lead back to itself.
    if (state == State::RewardHonor && m_RewardInfo->Carat != 0)
        return Apply(State::RewardCarat);
    if (m_RewardInfo->ItemIndex != 0)
        return Apply(state == State::ItemGacha_RewardSoulStone ? State::ItemGacha_RewardItem
                                                               : State::RewardItem);
    // A soldier is reached only when the reward holds no item.
    Apply(m_RewardInfo->SoldierIndex != 0 ? State::SoldierGacha_RewardSoldier : State::End);
}

// The flow set at the start of the reward decides which tap is sent; Tap still checks it against
// the state.
void BoxRewardStage::OnBackdrop() {
    switch (m_BoxInnerType) {
    case UIBoxInnerType::Normal:
        return Apply(State::TapClick);
    case UIBoxInnerType::ItemGacha:
        return Apply(State::ItemGacha_TapClick);
    case UIBoxInnerType::SoldierGacha:
        return Apply(State::SoldierGacha_TapClick);
    case UIBoxInnerType::NormalAll:
        return Apply(State::TapClick_All);
    case UIBoxInnerType::None:
        return;
    }
}

void BoxRewardStage::OnEndButton() {
    SoundMgr::Instance().Play_Button_Touch();
    Collect();
}

void BoxRewardStage::OnDoubleButton() {
    SoundMgr::Instance().Play_Button_Touch();
    if (m_BoxRewardState != State::SingleCarat)
        return;
    PlayerMgr& player = PlayerMgr::Instance();
    // The video pays later, through flags in PlayerMgr. An ad-free player gets the double here at
    // once, and it counts as a watched ad for the achievement.
    if (!player.IsAdFree())
        return m_doubleOffer.ShowVideo();
    Apply(State::End_Pause);
    player.RewardAchievementDouble();
    player.UpdateAchievement(AchievementType::WatchAD, 1);
}

// With an achievement screen open, the direct carat is requested before End, which drops the
// reward and clears the doubling flags.
void BoxRewardStage::Collect() {
    const UIMgr& ui = UIMgr::Instance();
    if (ui.Achievement->Active() || ui.DailyAchievement->Active())
        PlayerMgr::Instance().RewardAchievement_DirectCarat();
    Apply(State::End);
}

} // namespace ruvenhall
