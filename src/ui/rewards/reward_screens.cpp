/*
 * Passes the requests of the player's rules on to the panels that UIMgr holds. Each method fetches
 * its panel at the moment of the call and keeps nothing, so UIMgr's panel handles must be filled
 * before the first request. Requests about achievements name a list instead of a screen, and
 * ScreenOf turns that into one of the two screens behind their common AchievementScreen interface.
 */
#include "ui/rewards/reward_screens.h"

#include "engine/template.h"
#include "ui/main/ui_mgr.h"

#include "battle/stage_mgr.h"
#include "player/player_mgr.h"
#include "ui/rewards/achievement_cell.h"
#include "ui/rewards/box_cell.h"
#include "ui/rewards/daily_achievement_cell.h"
#include "ui/rewards/ui_achievement.h"
#include "ui/rewards/ui_box.h"
#include "ui/rewards/ui_box_double.h"
#include "ui/rewards/ui_daily_achievement.h"
#include "ui/rewards/ui_paid_reward_popup.h"
#include "ui/rewards/ui_type_dungeon_reward_panel.h"

#include "ui/rewards/ui_helper_panel.h"
#include "ui/rewards/ui_idle_panel.h"
#include "ui/rewards/ui_player_info_panel.h"
#include "ui/rewards/ui_review.h"
#include "ui/rewards/ui_revival.h"

#include "ui/rewards/collection_cell.h"
#include "ui/rewards/ui_collection_panel.h"

#include "ui/online/ui_cs_reward_popup.h"

namespace ruvenhall {

namespace {

// Any list other than Daily falls through to the normal achievement screen, so a further list type
// needs its own branch here.
AchievementScreen& ScreenOf(AchievementSubType list) {
    const UIMgr& ui = UIMgr::Instance();
    if (list == AchievementSubType::Daily)
        return *ui.DailyAchievement;
    return *ui.Achievement;
}

} // namespace

// The strings are the names under which scene files find these components; changing one here means
// changing the scenes that use it.
void RegisterRewardComponents() {
    RegisterComponent<BoxCell>("BoxCell");
    RegisterComponent<AchievementCell>("AchievementCell");
    RegisterComponent<DailyAchievementCell>("DailyAchievementCell");

    RegisterComponent<CollectionCell>("CollectionCell");
}

void RewardScreens::PresentReward(UIBoxRewardState state, const RewardInfo& reward) {
    UIMgr::Instance().Box->BoxRewardAction(state, reward);
}

void RewardScreens::PresentAllBoxes(const RewardInfo2& rewards) {
    // The single reward is left empty because the rewards of many boxes travel in the third
    // argument.
    UIMgr::Instance().Box->BoxRewardAction(UIBoxRewardState::RewardHonor_All, {}, rewards);
}

std::optional<RewardInfo> RewardScreens::PresentedReward() {
    // Asks the same panel that PresentReward and PresentAllBoxes hand their rewards to.
    // PresentDoubledCarat uses Box_Double instead, so its amount is not looked for here.
    return UIMgr::Instance().Box->GetRewardInfo();
}

void RewardScreens::PresentDoubledCarat(int carat) {
    UIMgr::Instance().Box_Double->BoxRewardAction(UIBoxRewardState::SingleCarat_Double, carat);
}

void RewardScreens::PresentPurchase(int num, int spriteNum, int carat) {
    UIMgr::Instance().PaidRewardPopup->SetActive(true, num, spriteNum, carat);
}

void RewardScreens::PresentDungeonResult(bool win) {
    UIMgr::Instance().TypeDungeonReward->SetActive(true, win, StageMgr::Instance().NowDungeonInfo);
}

void RewardScreens::RebuildBoxList() {
    UIMgr::Instance().Box->ScrollSetting();
}

void RewardScreens::RemoveBoxRow(const std::shared_ptr<BoxCellData>& box) {
    // Takes out one row and keeps the list's order, where RebuildBoxList sorts and fills it
    // afresh.
    UIMgr::Instance().Box->UpdateCellRefresh_remove(box);
}

bool RewardScreens::IsAchievementListOpen(AchievementSubType list) {
    return ScreenOf(list).Active();
}

void RewardScreens::RebuildAchievementList(AchievementSubType list) {
    ScreenOf(list).ScrollSetting();
}

void RewardScreens::RefreshAchievementCarat(AchievementSubType list) {
    // The balance is read from PlayerMgr during the call, so it has to be changed before the
    // refresh is asked for.
    ScreenOf(list).RefreshGoods(PlayerMgr::Instance().m_Carat_New);
}

void RewardScreens::RefreshDailyAllClear() {
    UIMgr::Instance().DailyAchievement->CompleteSetting();
}

void RewardScreens::PresentOfflineReward(const std::string& time, const std::string& gold,
                                         const std::array<int, 4>& boxes) {
    // The counts go over in reverse order: an array of {1, 2, 3, 4} reaches the panel as 4, 3, 2,
    // 1. Keep the two orders in mind when changing either side.
    UIMgr::Instance().IdlePanel->SetActive(true, time, gold, boxes[3], boxes[2], boxes[1], boxes[0]);
}

void RewardScreens::PlayRevivalEffect(const std::function<void()>& done) {
    UIMgr::Instance().Revival->RevivalStart(done);
}

void RewardScreens::CloseRevival() {
    UIMgr::Instance().Revival->SetActive(false);
}

void RewardScreens::OpenPlayerInfo() {
    UIMgr::Instance().PlayerInfo->SetActive(true);
}

void RewardScreens::AskForReview() {
    UIMgr::Instance().Review->SetActive(true);
}

void RewardScreens::GuideSays(const std::string& text) {
    UIMgr::Instance().Helper->SetActive(true, text);
}

void RewardScreens::GuidePointsAt(float x, float y) {
    // True goes with coordinates that the caller supplies, false in GuidePointsAtTab with the
    // world position of an anchor. The flag and the kind of position have to change together.
    UIMgr::Instance().Helper->FingerAction(true, Vec3(x, y, 0));
}

void RewardScreens::GuidePointsAtTab(ContentsState tab) {
    const UIMgr& ui = UIMgr::Instance();
    // Shop has an anchor of its own; every other tab value ends up at the one shared
    // Finger_Bottom.
    const Object& anchor = tab == ContentsState::Shop ? *ui.Finger_Bottom_Shop : *ui.Finger_Bottom;
    ui.Helper->FingerAction(false, anchor.WorldPosition());
}

void RewardScreens::GuideStopsPointing() {
    UIMgr::Instance().Helper->EndFinger();
}

void RewardScreens::TurnGuideFinger(bool turned) {
    UIHelperPanel& guide = *UIMgr::Instance().Helper;
    if (turned)
        guide.ChangeRotation();
    else
        guide.ChangeRotation_Reset();
}

void RewardScreens::BringGuideToFront() {
    UIMgr::Instance().Helper->ChangeDepth();
}

bool RewardScreens::IsCollectionOpen() {
    return UIMgr::Instance().Collection->Active();
}

void RewardScreens::RefreshCollectionRows() {
    UIMgr::Instance().Collection->UpdateCellRefresh();
}

void RewardScreens::PresentProduct(const std::string& productName) {
    UIMgr::Instance().OnePopup_CSReward->SetActive(true, productName, false);
}

} // namespace ruvenhall
