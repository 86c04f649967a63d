#pragma once

#include "ui/rewards/goal_row.h"

namespace ruvenhall {

/// A long-term achievement. Its button is covered until there is something to claim.
class AchievementCell : public GoalRow {
public:
    void Refresh() override;

private:
    void OnCreate() override;
    void OnClickSprite() override;

    Handle<Object> m_claimFace;
    Handle<Label> RewardLabel;
    Handle<Object> RewardCompleteLabel;
    Handle<Object> CoverSprite;
};

} // namespace ruvenhall
