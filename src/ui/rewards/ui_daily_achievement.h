#pragma once

#include "ui/rewards/achievement_screen.h"

namespace ruvenhall {

class Collider;
class Slider;
class Sprite;

/// Today's goals, under the goal of claiming them all.
class UIDailyAchievement : public AchievementScreen {
public:
    bool Initialize() override;
    void ScrollSetting() override;
    /// Draws the all-clear goal.
    void CompleteSetting();
    void OnClickSprite(Object& obj) override;

private:
    Handle<Label> m_SubExplainLabel;
    Handle<Slider> m_progressBar;
    Handle<Sprite> m_SubRewardSprite;
    Handle<Collider> m_SubRewardCollider;
    Handle<Label> m_SubRewardOneLabel;
    Handle<Label> m_RewardCaratLabel;
    Handle<Object> m_CoverSprite;
};

} // namespace ruvenhall
