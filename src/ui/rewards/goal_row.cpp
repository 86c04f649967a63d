/*
 * Fills the part of a row that the achievement lists have in common. UpdateData stores the record
 * and calls the derived class's Refresh, from which ShowGoal can write the texts, picture, bar and
 * glow. The free functions judge a record by itself, without a row.
 */
#include "ui/rewards/goal_row.h"

#include "constants/constant.h"
#include "engine/collider.h"
#include "foundation/db_mgr.h"
#include "player/records.h"
#include "runtime/sound_mgr.h"
#include "widgets/label.h"
#include "widgets/slider.h"
#include "widgets/sprite.h"

#include <fmt/format.h>

namespace ruvenhall {

bool IsClaimable(const AchievementCellData& goal) {
    return goal.Success && !goal.Reward;
}

// Relies on indices being handed out in blocks of AchievementCount: with blocks of 10, index 20
// ends a chain and 19 does not.
bool EndsFinishedChain(const AchievementCellData& goal) {
    return goal.Reward && goal.DB->Index % Constant::AchievementCount == 0;
}

// Success fills the bar whatever the counters say. Otherwise 12 of 50 gives 0.24, and a Count of 0
// is raised to 1 to avoid dividing by zero.
float ShareDone(const AchievementCellData& goal) {
    return goal.Success
               ? 1
               : static_cast<float>(goal.Condition) / static_cast<float>(std::max(goal.DB->Count, 1));
}

void GoalRow::OnCreate() {
    const Object& row = Owner();
    m_TitleLabel = row.Find<Label>("Title Label");
    m_ExplainLabel = row.Find<Label>("Explain Label");
    m_IconTexture = row.Find<Texture>("Icon Texture");
    m_progressBar = row.Find<Slider>("Progress Slider");
    m_claimGlow = row.Find("Claim Glow");
    OnClick(row.Find("Reward Sprite"), [this](Object&) {
        SoundMgr::Instance().Play_Button_Touch();
        OnClickSprite();
    });
}

void GoalRow::UpdateData(const std::shared_ptr<RowData>& data) {
    // Data of another type casts to null, and the row then keeps its old contents.
    if (auto goal = std::dynamic_pointer_cast<AchievementCellData>(data)) {
        m_CellData = std::move(goal);
        Refresh();
    }
}

void GoalRow::ShowGoal(const std::string& progress) {
    const DBAchievement& design = *m_CellData->DB;
    m_TitleLabel->text = DBMgr::GetText(ContentsIndex::Achievement, design.Index);
    m_ExplainLabel->text = DBMgr::GetText(ContentsIndex::AchievementExplain, design.Index) + progress;
    m_IconTexture->SetNumber(design.Icon);
    m_progressBar->SetValue(ShareDone(*m_CellData));
    m_claimGlow->SetActive(IsClaimable(*m_CellData));
}

std::string GoalRow::ProgressText() const {
    return fmt::format(" ({}/{})", m_CellData->Condition, m_CellData->DB->Count);
}

} // namespace ruvenhall
