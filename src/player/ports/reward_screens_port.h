#pragma once

#include "foundation/enums.h"
#include "player/reward_info.h"
#include "runtime/port.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvenhall {

struct BoxCellData;

/// What the player's rules ask of the reward screens and of the tutorial's guide. A reward is always paid
/// before it is presented.
class RewardScreensPort : public Port<RewardScreensPort> {
public:
    /// `UIBox::BoxRewardAction(state, reward, none)`.
    virtual void PresentReward(UIBoxRewardState /*state*/, const RewardInfo& /*reward*/) {}
    /// `UIBox::BoxRewardAction(RewardHonor_All, none, rewards)`.
    virtual void PresentAllBoxes(const RewardInfo2& /*rewards*/) {}
    /// `UIBox::GetRewardInfo`.
    virtual std::optional<RewardInfo> PresentedReward() { return std::nullopt; }
    /// `UIBox_Double::BoxRewardAction(SingleCarat_Double, carat)`.
    virtual void PresentDoubledCarat(int /*carat*/) {}
    /// `UIPaidRewardPopup::SetActive(true, num, spriteNum, carat)`.
    virtual void PresentPurchase(int /*num*/, int /*spriteNum*/, int /*carat*/) {}
    /// `UICSRewardPopup::SetActive(true, productName, false)`.
    virtual void PresentProduct(const std::string& /*productName*/) {}
    /// `UITypeDungeonRewardPanel::SetActive(true, win, StageMgr::NowDungeonInfo)`.
    virtual void PresentDungeonResult(bool /*win*/) {}
    /// `UIIdlePanel::SetActive(true, time, gold, boxes[3], boxes[2], boxes[1], boxes[0])`: `boxes` counts the
    /// boxes of grade 1 to 4.
    virtual void PresentOfflineReward(const std::string& /*time*/, const std::string& /*gold*/,
                                      const std::array<int, 4>& /*boxes*/) {}

    /// `UIBox::ScrollSetting`.
    virtual void RebuildBoxList() {}
    /// `UIBox::UpdateCellRefresh_remove(box)`.
    virtual void RemoveBoxRow(const std::shared_ptr<BoxCellData>& /*box*/) {}

    /// Whether `UIAchievement` (for `Normal`) or `UIDailyAchievement` (for `Daily`) is open.
    virtual bool IsAchievementListOpen(AchievementSubType /*list*/) { return false; }
    /// That screen's `ScrollSetting`.
    virtual void RebuildAchievementList(AchievementSubType /*list*/) {}
    /// Writes the player's carat into that screen's balance label.
    virtual void RefreshAchievementCarat(AchievementSubType /*list*/) {}
    /// `UIDailyAchievement::CompleteSetting`.
    virtual void RefreshDailyAllClear() {}

    /// Whether `UICollectionPanel` is open.
    virtual bool IsCollectionOpen() { return false; }
    /// `UICollectionPanel::UpdateCellRefresh`.
    virtual void RefreshCollectionRows() {}

    /// `UIRevival::RevivalStart(done)`. With no screen to play the effect on, `done` runs at once.
    virtual void PlayRevivalEffect(const std::function<void()>& done) { done(); }
    /// `UIRevival::SetActive(false)`.
    virtual void CloseRevival() {}
    /// `UIPlayerInfoPanel::SetActive(true)`.
    virtual void OpenPlayerInfo() {}
    /// `UIReview::SetActive(true)`.
    virtual void AskForReview() {}

    /// `UIHelperPanel::SetActive(true, text, a callback that does nothing)`.
    virtual void GuideSays(const std::string& /*text*/) {}
    /// `UIHelperPanel::FingerAction` at the local position (x, y, 0).
    virtual void GuidePointsAt(float /*x*/, float /*y*/) {}
    /// `UIHelperPanel::FingerAction` at the world position of `UIMgr::Finger_Bottom` (for `Soldier`) or of
    /// `UIMgr::Finger_Bottom_Shop` (for `Shop`).
    virtual void GuidePointsAtTab(ContentsState /*tab*/) {}
    /// Ends the finger's animation and hides it.
    virtual void GuideStopsPointing() {}
    /// `UIHelperPanel::ChangeRotation`, which turns the finger by 125 degrees, or `ChangeRotation_Reset`.
    virtual void TurnGuideFinger(bool /*turned*/) {}
    /// `UIHelperPanel::ChangeDepth`.
    virtual void BringGuideToFront() {}
};

} // namespace ruvenhall
