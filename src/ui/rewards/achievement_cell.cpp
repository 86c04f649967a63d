/*
 * Draws one achievement row from m_CellData and passes a tap on to PlayerMgr as a claim of the
 * Normal kind. OnCreate looks up the widgets that Refresh then fills, so it has to run first.
 */
#include "ui/rewards/achievement_cell.h"

#include "engine/object.h"
#include "foundation/db_records.h"
#include "player/player_mgr.h"
#include "widgets/label.h"

namespace ruvenhall {

void AchievementCell::OnCreate() {
    GoalRow::OnCreate();
    m_claimFace = Owner().Find("Claim Face");
    RewardLabel = Owner().Find<Label>("Reward Label");
    RewardCompleteLabel = Owner().Find("Reward Complete Label");
    CoverSprite = Owner().Find("Cover Sprite");
}

void AchievementCell::Refresh() {
    const bool finished = EndsFinishedChain(*m_CellData);
    ShowGoal(ProgressText());
    m_claimFace->SetActive(!finished);
    RewardLabel->text = std::to_string(m_CellData->DB->RewardCarat);
    RewardCompleteLabel->SetActive(finished);
    // Tested apart from finished: an unfinished chain with nothing to claim yet keeps its claim
    // face, but under the cover.
    CoverSprite->SetActive(!IsClaimable(*m_CellData));
}

void AchievementCell::OnClickSprite() {
    PlayerMgr::Instance().RewardAchievement(m_CellData, AchievementSubType::Normal);
}

} // namespace ruvenhall
