/*
 * Declares the class through which the player's rules reach the reward screens, knowing only the
 * port and none of the panels. It has no fields, so its answers depend on the panels and managers
 * alone.
 */
#pragma once

#include "player/ports/reward_screens_port.h"

namespace ruvenhall {

/// Answers the player's rules with the reward screens and the tutorial's guide.
class RewardScreens : public RewardScreensPort {
public:
    void PresentReward(UIBoxRewardState state, const RewardInfo& reward) override;
    void PresentAllBoxes(const RewardInfo2& rewards) override;
    std::optional<RewardInfo> PresentedReward() override;
    void PresentDoubledCarat(int carat) override;
    void PresentPurchase(int num, int spriteNum, int carat) override;
    // The dungeon is not passed in but taken from StageMgr's NowDungeonInfo, so call this while
    // that still describes the dungeon just played.
    void PresentDungeonResult(bool win) override;
    void RebuildBoxList() override;
    void RemoveBoxRow(const std::shared_ptr<BoxCellData>& box) override;
    bool IsAchievementListOpen(AchievementSubType list) override;
    void RebuildAchievementList(AchievementSubType list) override;
    void RefreshAchievementCarat(AchievementSubType list) override;
    void RefreshDailyAllClear() override;

    void PresentOfflineReward(const std::string& time, const std::string& gold,
                              const std::array<int, 4>& boxes) override;
    // `done` is handed to the revival panel; it is not called here.
    void PlayRevivalEffect(const std::function<void()>& done) override;
    void CloseRevival() override;
    void OpenPlayerInfo() override;
    void AskForReview() override;
    void GuideSays(const std::string& text) override;
    void GuidePointsAt(float x, float y) override;
    void GuidePointsAtTab(ContentsState tab) override;
    void GuideStopsPointing() override;
    // True turns the finger and false resets it, so a caller that turned it has to pass false to
    // undo that.
    void TurnGuideFinger(bool turned) override;
    void BringGuideToFront() override;

    bool IsCollectionOpen() override;
    void RefreshCollectionRows() override;

    // Goes to the popup by the product's name, while PresentPurchase takes numbers and uses
    // another popup.
    void PresentProduct(const std::string& productName) override;
};

/// Lets scene files use this folder's rows and other components.
void RegisterRewardComponents();

} // namespace ruvenhall
