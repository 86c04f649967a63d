#pragma once

#include "foundation/enums.h"
#include "player/reward_info.h"
#include "ui/rewards/box_all_grid.h"
#include "ui/rewards/double_offer.h"
#include "ui/rewards/end_button.h"
#include "ui/rewards/prize_view.h"
#include "ui/rewards/reward_wrapping.h"
#include "ui/rewards/tap_hint.h"

#include <functional>
#include <optional>

namespace ruvenhall {

/// The overlay that presents every reward of the game, tap by tap, over whatever screen is open. The reward
/// has been paid before it gets here, so ending the show early loses nothing.
class BoxRewardStage {
public:
    void Initialize();
    bool Active() const;
    const std::optional<RewardInfo>& Reward() const { return m_RewardInfo; }

    /// Enters a state or applies a tap. A new reward replaces the one on show, with all its pending steps.
    void Apply(UIBoxRewardState state, const RewardInfo& info = {}, const RewardInfo2& infolist = {});
    /// Takes the back key as a tap, or as the End button. Returns false when the key is someone else's.
    bool TakeBackKey();
    void Update();
    /// Keeps the backdrop from sending the taps of a reward that is over.
    void ForgetFlow();

private:
    // The steps: box_reward_steps.cpp

    /// Clears the stage for a new reward and shows it.
    void Begin(UIBoxRewardState state, std::optional<RewardInfo> info);
    void BeginWrapped(UIBoxRewardState state, UIBoxInnerType flow, const RewardInfo& info);
    void BeginSingle(UIBoxRewardState state, const RewardInfo& info);
    void Unwrap(UIBoxRewardState next);
    void RevealFirst(UIBoxRewardState state, GoodsType goods, int amount);
    void RevealCarat(UIBoxRewardState state, int carat, bool itemsFollow);
    void RevealItem(UIBoxRewardState state);
    void RevealSoldier();
    void RevealGrid();
    void Celebrate(UIBoxRewardState state, Object& popping);
    void OfferEnd(float delay);
    void Pause();
    void End();

    /// Runs a step later, unless its reward has left the stage by then.
    void Later(float seconds, std::function<void()> step);

    // The input: box_reward_stage.cpp

    void Tap(UIBoxRewardState command);
    void Advance();
    void OnBackdrop();
    void OnEndButton();
    void OnDoubleButton();
    void Collect();

    Handle<Object> m_BoxRewardPanel;
    Handle<Object> m_BoxObjectPanel;
    /// The light holds the reward object, which holds the prize.
    Handle<Object> m_LightSprite;
    Handle<Object> m_RewardObject;
    Handle<Object> m_TimerFx_Reward;
    RewardWrapping m_wrapping;
    PrizeView m_prize;
    BoxAllGrid m_grid;
    TapHint m_tapHint;
    EndButton m_endButton;
    DoubleOffer m_doubleOffer;

    UIBoxRewardState m_BoxRewardState = UIBoxRewardState::None;
    UIBoxInnerType m_BoxInnerType = UIBoxInnerType::None;
    /// A tap may advance the stage.
    bool m_nextclickok = false;
    std::optional<RewardInfo> m_RewardInfo;
    RewardInfo2 m_RewardInfoList;
};

} // namespace ruvenhall
