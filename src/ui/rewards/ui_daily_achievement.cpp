/*
 * Lists the player's daily goals and draws the DailyAllClear goal in a header of its own.
 * ScrollSetting redraws the header and then fills the rows, and both steps read PlayerMgr's
 * Achievement list afresh, so this screen keeps no goal between calls. A tap on the header's
 * reward looks the goal up again and either claims it or redraws the screen.
 */
#include "ui/rewards/ui_daily_achievement.h"

#include "constants/constant.h"
#include "engine/collider.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/common/gui_test_scroll_view.h"
#include "ui/rewards/daily_achievement_cell.h"
#include "widgets/label.h"
#include "widgets/slider.h"
#include "widgets/sprite.h"

#include <fmt/format.h>

namespace ruvenhall {

namespace {

constexpr std::string_view AllClearText = "1000000064";

bool IsAllClear(const std::shared_ptr<AchievementCellData>& goal) {
    return goal->DB->Type == AchievementType::DailyAllClear;
}

// Returns the first all-clear goal, or null when the list has none; callers have to test for that.
std::shared_ptr<AchievementCellData> AllClearGoal() {
    const auto& goals = PlayerMgr::Instance().Achievement;
    const auto found = std::ranges::find_if(goals, IsAllClear);
    return found != goals.end() ? *found : nullptr;
}

} // namespace

bool UIDailyAchievement::Initialize() {
    BindList("Daily Achievement Group", "Scroll View");
    const Object& header = Find("All Clear");
    m_SubExplainLabel = header.Find<Label>("Sub Explain Label");
    m_progressBar = header.Find<Slider>("Progress Slider");
    m_SubRewardSprite = header.Find<Sprite>("Sub Reward Sprite");
    // Taken from the same object as the sprite, so that taps can be switched off while the button
    // stays visible.
    m_SubRewardCollider = header.Find<Collider>("Sub Reward Sprite");
    m_SubRewardOneLabel = header.Find<Label>("Sub Reward One Label");
    m_RewardCaratLabel = header.Find<Label>("Reward Carat Label");
    m_CoverSprite = header.Find("Cover Sprite");
    Wire({"Sub Reward Sprite"});
    return true;
}

void UIDailyAchievement::ScrollSetting() {
    if (!IsInitialize)
        return;
    CompleteSetting();
    RecordList<AchievementCellData> rows;
    // The all-clear goal is left out here because the header already shows it.
    for (const auto& goal : PlayerMgr::Instance().Achievement)
        if (goal->DB->SubType == AchievementSubType::Daily && !IsAllClear(goal))
            rows.push_back(goal);
    m_ScrollView->Fill(rows);
}

void UIDailyAchievement::CompleteSetting() {
    const auto goal = AllClearGoal();
    if (!goal)
        return;
    // With a Condition of 3 and a Count of 5, the text is followed by ( 3 / 5 ).
    m_SubExplainLabel->text =
        fmt::format("{} ( {} / {} )", DBMgr::GetText(AllClearText), goal->Condition, goal->DB->Count);
    m_progressBar->SetValue(ShareDone(*goal));
    m_RewardCaratLabel->text = std::to_string(goal->DB->RewardCarat);
    // Three tests shape the button: Success picks its colour, IsClaimable decides whether it takes
    // taps, and Reward lays the cover over it.
    m_SubRewardSprite->SetSprite(goal->Success ? Constant::SpriteGreenName : Constant::SpriteBrownName);
    m_SubRewardOneLabel->text = DailyGoalCaption(*goal);
    m_SubRewardCollider->SetEnabled(IsClaimable(*goal));
    m_CoverSprite->SetActive(goal->Reward);
}

void UIDailyAchievement::OnClickSprite(Object& obj) {
    // Only the header's button is handled here; other taps are left to the base class.
    if (obj.name != "Sub Reward Sprite")
        return AchievementScreen::OnClickSprite(obj);

    SoundMgr::Instance().Play_Button_Touch();
    // Past midnight the screen may still show yesterday's goals.
    if (const auto goal = AllClearGoal(); goal && IsClaimable(*goal))
        PlayerMgr::Instance().RewardAchievement(goal, AchievementSubType::Daily);
    else
        ScrollSetting();
}

} // namespace ruvenhall
