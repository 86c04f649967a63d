/*
 * Rebuilds the list by walking PlayerMgr's goals in their stored order and keeping the first
 * fitting one of each Type.
 */
#include "ui/rewards/ui_achievement.h"

#include "foundation/db_records.h"
#include "player/player_mgr.h"
#include "ui/common/gui_test_scroll_view.h"
#include "ui/rewards/goal_row.h"

namespace ruvenhall {

bool UIAchievement::Initialize() {
    BindList("Achievement Group", "Achievement Scroll View");
    return true;
}

void UIAchievement::ScrollSetting() {
    if (!IsInitialize)
        return;
    RecordList<AchievementCellData> rows;
    for (const auto& goal : PlayerMgr::Instance().Achievement) {
        const auto isSameKind = [&goal](const auto& row) { return row->DB->Type == goal->DB->Type; };
        // With tiers 1 and 2 claimed, tier 3 is taken and tier 4 is refused as the same kind,
        // which relies on tiers being stored in ascending order.
        if (goal->DB->SubType == AchievementSubType::Normal && (!goal->Reward || EndsFinishedChain(*goal)) &&
            std::ranges::none_of(rows, isSameKind))
            rows.push_back(goal);
    }
    m_ScrollView->Fill(rows);
}

} // namespace ruvenhall
