/*
 * Carries out the steps that BoxRewardStage::Apply selects: clearing the stage, showing the
 * wrapping, revealing prizes and ending the show. Begin comes first for each new reward; the
 * reveals then fill the prize view and go through Celebrate, which records the state and allows
 * the next tap. Delayed steps hang on the panel through Later, so cancelling the panel's tweens
 * drops them together. Item refreshes hang on the UIMgr object instead and outlive the stage.
 */
#include "engine/tween.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/main/ui_mgr.h"
#include "ui/rewards/box_reward_stage.h"
#include "ui/rewards/reward_motion.h"
#include "ui/rewards/ui_box.h"

namespace ruvenhall {

namespace {

using State = UIBoxRewardState;

constexpr float EndDelay = 0.4f;
constexpr float EndDelayUnderOffer = 0.5f;
/// The End button ignores the taps that were meant for the reward before it.
constexpr float EndTouchDelay = 0.5f;
constexpr float OffScreen = 3000;
/// The item draws of group 301, 302 and 303 come in the boxes 2, 3 and 4.
constexpr int ItemGroupOverBox = 299;

/// Lets the screens learn of items once they have been shown, even when the stage is ended before that.
void RefreshItemsAfter(float seconds, std::vector<int> items) {
    // Attached to the UIMgr object, so End and Begin do not cancel it. The list is moved into the
    // closure, so a new reward cannot change it.
    CallAfter(UIMgr::Instance().Owner(), seconds, [items = std::move(items)] {
        for (const int item : items)
            PlayerMgr::Instance().AddEquip_2(item);
    });
}

} // namespace

void BoxRewardStage::Begin(State state, std::optional<RewardInfo> info) {
    // Drops the steps still pending from the previous reward, which would otherwise act on the new
    // one.
    Tween::Cancel(*m_BoxRewardPanel);
    for (const auto& popping : {m_LightSprite, m_RewardObject}) {
        Tween::Cancel(*popping);
        // A pop cut off halfway would leave its object at an odd scale.
        popping->SetScale(1);
    }
    m_BoxRewardState = state;
    m_RewardInfo = info;
    m_nextclickok = false;

    // Pause may have moved the panel off screen.
    m_BoxRewardPanel->position = {0, 0, 0};
    m_BoxRewardPanel->SetActive(true);
    m_BoxObjectPanel->SetActive(true);
    m_LightSprite->SetActive(false);
    m_TimerFx_Reward->SetActive(false);
    m_wrapping.Hide();
    m_grid.Hide();
    m_tapHint.Stop();
    m_endButton.Hide();
    m_doubleOffer.Hide();
}

void BoxRewardStage::BeginWrapped(State state, UIBoxInnerType flow, const RewardInfo& info) {
    Begin(state, info);
    m_BoxInnerType = flow;
    if (flow == UIBoxInnerType::SoldierGacha)
        m_wrapping.ShowCard(info.BoxIndex);
    else
        m_wrapping.ShowBox(flow == UIBoxInnerType::ItemGacha ? info.BoxIndex - ItemGroupOverBox
                                                             : info.BoxIndex);
    // The wrapping takes a tap at once; nothing has to pop in first.
    m_tapHint.Start();
    m_nextclickok = true;
}

void BoxRewardStage::BeginSingle(State state, const RewardInfo& info) {
    Begin(state, info);
    // RevealItem brings its own End button, so the common tail is skipped.
    if (state == State::SingleBox)
        return RevealItem(state);

    if (state == State::SingleHonor)
        RevealFirst(state, GoodsType::Honor, info.Honor);
    else
        RevealFirst(state, GoodsType::Carat, info.Carat);
    // Must follow Begin, which hides the offer.
    if (state == State::SingleCarat)
        m_doubleOffer.Show();
    OfferEnd(state == State::SingleCarat ? EndDelayUnderOffer : EndDelay);
}

// The state stays at its start while the wrapping opens, and Tap has cleared m_nextclickok, so
// further taps do nothing until the first reveal. Open returns the seconds to wait.
void BoxRewardStage::Unwrap(State next) {
    m_tapHint.Stop();
    Later(m_wrapping.Open(), [this, next] { Apply(next); });
}

void BoxRewardStage::RevealFirst(State state, GoodsType goods, int amount) {
    m_prize.ShowGoods(goods, std::to_string(amount));
    // The first prize pops the light with everything in it. Later prizes pop only the reward
    // object, so the light stays steady.
    Celebrate(state, *m_LightSprite);
}

void BoxRewardStage::RevealCarat(State state, int carat, bool itemsFollow) {
    m_prize.ShowGoods(GoodsType::Carat, std::to_string(carat));
    Celebrate(state, *m_RewardObject);
    Later(PopInSeconds, [this, itemsFollow] {
        UIMgr::Instance().Box->RefreshGoods(PlayerMgr::Instance().m_Carat_New);
        // With items to follow, the next tap leads on to them, so no End button is offered yet.
        if (!itemsFollow) {
            m_endButton.SetTouchable(true);
            m_endButton.Enter(EndDelay);
        }
    });
}

void BoxRewardStage::RevealItem(State state) {
    const DBItem* item = m_RewardInfo ? DBMgr::Get<DBItem>(m_RewardInfo->ItemIndex) : nullptr;
    // Without a reward or a known item there is nothing to show, and the stage closes instead of
    // standing empty.
    if (!item)
        return End();
    m_prize.ShowItem(*item);
    Celebrate(state, *m_RewardObject);
    OfferEnd(EndDelay);
    // A draw has refreshed the screens already.
    if (state != State::ItemGacha_RewardItem)
        RefreshItemsAfter(PopInSeconds, {item->Index});
}

void BoxRewardStage::RevealSoldier() {
    m_BoxRewardState = State::SoldierGacha_RewardSoldier;
    Tween::Cancel(*m_BoxRewardPanel);
    // Hides the contents but keeps the panel active, so Active stays true while Update watches for
    // the soldier popup to close.
    m_BoxObjectPanel->SetActive(false);
    if (m_RewardInfo)
        PlayerMgr::Instance().RewardSoldierGacha_LastStep_2(m_RewardInfo->SoldierIndex);
}

void BoxRewardStage::RevealGrid() {
    const std::vector<int>& items = m_RewardInfoList.ItemIndex;
    // One delay for each item: ten items keep the End button untouchable for ten delays, and the
    // refresh waits as long.
    const float seconds = BoxAllGrid::m_boxall_delay * static_cast<float>(items.size());
    m_BoxRewardState = State::RewardItem_All;
    m_nextclickok = true;
    m_LightSprite->SetActive(false);
    m_TimerFx_Reward->SetActive(false);
    m_grid.Show(items);
    m_endButton.SetTouchable(false);
    m_endButton.Enter(seconds, EndButton::UnderGrid);
    Later(seconds, [this] { m_endButton.SetTouchable(true); });
    RefreshItemsAfter(seconds, items);
}

void BoxRewardStage::Celebrate(State state, Object& popping) {
    m_BoxRewardState = state;
    // Allows the next tap, though Tap still refuses it until the pop started below has finished.
    m_nextclickok = true;
    m_LightSprite->SetActive(true);
    RestartEffect(*m_TimerFx_Reward);
    SoundMgr::Instance().Play_Gacha_AllGet();
    PopIn(popping);
}

void BoxRewardStage::OfferEnd(float delay) {
    m_endButton.SetTouchable(false);
    // Both delays count from now: with 0.4 passed to Enter, touches are accepted from 0.5 seconds
    // on.
    m_endButton.Enter(delay);
    Later(EndTouchDelay, [this] { m_endButton.SetTouchable(true); });
}

void BoxRewardStage::Pause() {
    // An ad can report its reward after the stage has moved on.
    if (m_BoxRewardState != State::SingleCarat)
        return;
    // The reward and the active panel are kept; only the position changes, until Begin or End sets
    // it back. The new state also makes a second Pause do nothing.
    m_BoxRewardState = State::End_Pause;
    m_BoxRewardPanel->position = {OffScreen, 0, 0};
}

void BoxRewardStage::End() {
    // Cancelled first, so that no pending reveal can run on a closed stage.
    Tween::Cancel(*m_BoxRewardPanel);
    m_grid.Hide();
    m_nextclickok = false;
    m_BoxRewardState = State::None;
    m_RewardInfo.reset();
    m_BoxRewardPanel->SetActive(false);
    m_BoxRewardPanel->position = {0, 0, 0};
    DoubleOffer::ClearAdFlags();
}

// Begin, End and RevealSoldier cancel the panel's tweens, and with them whatever was scheduled
// here.
void BoxRewardStage::Later(float seconds, std::function<void()> step) {
    CallAfter(*m_BoxRewardPanel, seconds, std::move(step));
}

} // namespace ruvenhall
