#pragma once

#include "foundation/enums.h"
#include "ui/common/ui_base.h"
#include "ui/rewards/end_button.h"
#include "ui/rewards/prize_view.h"

namespace ruvenhall {

/// Shows an achievement's carat after it was doubled. The reward stage waits off the screen meanwhile, and
/// ends with this panel.
class UIBox_Double : public UIBase {
public:
    bool Initialize() override;
    /// `SingleCarat_Double` opens it for the carat that was paid a second time, and `End` closes it.
    void BoxRewardAction(UIBoxRewardState state, int carat = 0);
    void OnClickSprite(Object& obj) override;

private:
    Handle<Object> m_BoxRewardPanel;
    Handle<Object> m_RewardObject;
    Handle<Object> m_TimerFx_Reward;
    PrizeView m_prize;
    EndButton m_endButton;
    int pluscarat = 0;
};

} // namespace ruvenhall
