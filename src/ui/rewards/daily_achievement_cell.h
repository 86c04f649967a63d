#pragma once

#include "ui/rewards/goal_row.h"

namespace ruvenhall {

class Sprite;

/// What the button of a daily goal says in the goal's present state.
std::string DailyGoalCaption(const AchievementCellData& goal);

/// A daily goal. Its button claims the carat, or takes the player to where the goal is played.
class DailyAchievementCell : public GoalRow {
public:
    void Refresh() override;

private:
    void OnCreate() override;
    void OnClickSprite() override;

    Handle<Sprite> m_RewardSprite;
    Handle<Label> m_RewardOneLabel;
    Handle<Object> m_RewardTwoLabel;
    Handle<Label> m_RewardCaratLabel;
    Handle<Object> m_CoverSprite;
};

} // namespace ruvenhall
