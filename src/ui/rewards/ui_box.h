#pragma once

#include "ui/common/ui_base.h"
#include "ui/rewards/box_reward_stage.h"

#include <memory>

namespace ruvenhall {

class BigInteger;
class BoxDropComponent;
class GUITestScrollView;
class Label;
struct BoxCellData;

/// The player's boxes. It also owns the reward stage, which works whether this list is open or not.
class UIBox : public UIBase {
public:
    using RewardInfo = ruvenhall::RewardInfo;
    using RewardInfo2 = ruvenhall::RewardInfo2;

    bool Initialize() override;
    void SetActive(bool isActive);
    void OnClickSprite(Object& obj) override;
    void Update();

    /// Lists the boxes that are not started, then the ready ones, then the running ones.
    void ScrollSetting();
    void SlotUpdate();
    void UpdateCellRefresh();
    /// Removes that very box's row, wherever it has moved to.
    void UpdateCellRefresh_remove(const std::shared_ptr<BoxCellData>& celldata);
    void RefreshGoods(const BigInteger& carat);

    /// Starts or steps the presentation of a reward that has been paid.
    void BoxRewardAction(UIBoxRewardState state, const RewardInfo& info = {},
                         const RewardInfo2& infolist = {}) {
        m_stage.Apply(state, info, infolist);
    }
    const std::optional<RewardInfo>& GetRewardInfo() const { return m_stage.Reward(); }
    bool BoxRewardActive() const { return m_stage.Active(); }
    /// Offers the back key to the reward stage, and returns whether that has used it.
    bool IsBackButtonAct() { return m_stage.TakeBackKey(); }

    /// The box that falls into the main screen's button when a stage drops one.
    Handle<BoxDropComponent> BoxDrop;

private:
    static void OpenAll();

    Handle<GUITestScrollView> m_ScrollView;
    Handle<Label> m_TitleLabel;
    Handle<Label> m_PlayerCaratLabel;
    Handle<Object> m_emptyHint;
    BoxRewardStage m_stage;
};

} // namespace ruvenhall
