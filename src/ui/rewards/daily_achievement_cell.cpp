/*
 * Shows a daily goal with its progress, carat and button, and acts on the button. Two flags steer
 * it: Success says the goal is met, Reward that its carat has been claimed. Refresh turns them
 * into caption, colour and cover, while a tap either claims through PlayerMgr or closes the list
 * and opens the place where the goal is played.
 */
#include "ui/rewards/daily_achievement_cell.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "services/ad_mgr.h"
#include "ui/growth/ui_soldier_buy_popup_panel.h"
#include "ui/main/ui_mgr.h"
#include "ui/rewards/ui_box.h"
#include "ui/rewards/ui_daily_achievement.h"
#include "ui/rewards/ui_revival.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

// The captions in the order a goal passes through them: to start, underway, to claim, done.
constexpr std::string_view StartText = "1000000059";
constexpr std::string_view UnderwayText = "1000000060";
constexpr std::string_view ClaimText = "1000000065";
constexpr std::string_view DoneText = "1000000066";

/// The caption makes room for a second line.
constexpr float RaisedCaptionY = 15;

void GoToPlaceOf(AchievementType goal) {
    UIMgr& ui = UIMgr::Instance();
    switch (goal) {
    case AchievementType::SoldierLevel:
        ui.SetContentsState(ContentsState::Soldier, false);
        break;
    case AchievementType::EnterDungeon:
        ui.SetContentsState(ContentsState::Dungeon, false);
        break;
    case AchievementType::SoldierBuy:
        ui.SoldierBuyPopup->SetActive(true, 0, 0);
        break;
    case AchievementType::BoxOpen:
        ui.Box->SetActive(true);
        break;
    case AchievementType::Revival:
        // The revival screen opens only when it is within reach; otherwise the tap leads nowhere.
        if (UIRevival::IsWithinReach())
            ui.Revival->SetActive(true);
        break;
    // Goals with no place of their own, such as the all-clear goal, open nothing.
    default:
        break;
    }
}

} // namespace

std::string DailyGoalCaption(const AchievementCellData& goal) {
    // Success is asked first, as Reward matters only for a met goal. An unmet goal with Condition
    // 0 reads as to start, one with Condition 3 as underway.
    if (goal.Success)
        return DBMgr::GetText(goal.Reward ? DoneText : ClaimText);
    // The all-clear goal cannot be gone to, so it never asks to be started.
    const bool untouched = goal.Condition == 0 && goal.DB->Type != AchievementType::DailyAllClear;
    return DBMgr::GetText(untouched ? StartText : UnderwayText);
}

void DailyAchievementCell::OnCreate() {
    GoalRow::OnCreate();
    m_RewardSprite = Owner().Find<Sprite>("Reward Sprite");
    m_RewardOneLabel = Owner().Find<Label>("Reward One Label");
    m_RewardTwoLabel = Owner().Find("Reward Two Label");
    m_RewardCaratLabel = Owner().Find<Label>("Reward Carat Label");
    m_CoverSprite = Owner().Find("Cover Sprite");
}

void DailyAchievementCell::Refresh() {
    const AchievementCellData& goal = *m_CellData;
    ShowGoal(EndsFinishedChain(goal) ? "(MAX)" : ProgressText());
    m_RewardCaratLabel->text = std::to_string(goal.DB->RewardCarat);
    m_RewardSprite->SetSprite(goal.Success ? Constant::SpriteGreenName : Constant::SpriteBrownName);
    m_RewardOneLabel->text = DailyGoalCaption(goal);
    // The caption sits at 0 once the goal is met and at 15 before that, in step with the second
    // label, which shows only for an unmet goal.
    m_RewardOneLabel->Owner().position = {0, goal.Success ? 0 : RaisedCaptionY, 0};
    m_RewardTwoLabel->SetActive(!goal.Success);
    // Covered only when met and claimed; a goal that waits for its claim stays clear.
    m_CoverSprite->SetActive(goal.Success && goal.Reward);
}

void DailyAchievementCell::OnClickSprite() {
    if (m_CellData->Success)
        return PlayerMgr::Instance().RewardAchievement(m_CellData, AchievementSubType::Daily);
    // The list is closed before the other place opens.
    UIMgr::Instance().DailyAchievement->SetActive(false);
    GoToPlaceOf(m_CellData->DB->Type);
    AdMgr::Instance().HideBanner();
}

} // namespace ruvenhall
