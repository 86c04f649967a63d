#pragma once

#include "ui/common/ui_base.h"
#include "ui/rewards/prize_view.h"

#include <memory>

namespace ruvenhall {

class Label;
class Sprite;
struct DBDungeon;
struct DungeonCellData;

/// The end of a dungeon battle. A win is paid, and its entry spent, as the panel opens; closing it goes back
/// to the stages. It is not on the panel stack, since only its own closing restarts the battle.
class UITypeDungeonRewardPanel : public UIBase {
public:
    bool Initialize() override;
    bool SetActive(bool isActive, bool win = false,
                   const std::shared_ptr<DungeonCellData>& celldata = nullptr);
    void OnClickSprite(Object& obj) override;

private:
    void ShowTheme(const DBDungeon& dungeon);
    /// Rolls, pays and shows the reward.
    void SetRewardData(const DungeonCellData& celldata);
    void ShowMissedReward(const DBDungeon& dungeon);
    void FadeIn();

    Handle<Sprite> m_WinSprite;
    Handle<Sprite> m_LoseSprite;
    Handle<Label> m_TitleLabel;
    Handle<Label> m_LoseLabel;
    Handle<Sprite> m_YesSprite;
    Handle<Object> m_Group1;
    Handle<Object> m_LightSprite;
    Handle<Sprite> m_Light_fx3;
    Handle<Sprite> m_Light_fx4;
    Handle<Object> m_TimerFx_Reward;
    PrizeView m_prize;
};

} // namespace ruvenhall
