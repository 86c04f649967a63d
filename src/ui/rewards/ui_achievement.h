#pragma once

#include "ui/rewards/achievement_screen.h"

namespace ruvenhall {

/// The long-term achievements: for each kind its first unclaimed tier, or its last once all are claimed.
class UIAchievement : public AchievementScreen {
public:
    bool Initialize() override;
    void ScrollSetting() override;
};

} // namespace ruvenhall
