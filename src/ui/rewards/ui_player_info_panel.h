#pragma once

#include "ui/common/ui_base.h"

#include <string_view>

namespace ruvenhall {

class Label;

/// The player's long-term progress, with an explanation of each of its three bonuses.
class UIPlayerInfoPanel : public UIBase {
public:
    bool Initialize() override;
    bool SetActive(bool isActive);
    /// Fills the five lines and explains the team level.
    void Refresh();
    /// Explains the bonus whose button has the name `type`; any other name changes nothing.
    void ActionText(std::string_view type);
    void OnClickSprite(Object& obj) override;

private:
    Handle<Label> m_SoldierTeamLevelLabel;
    Handle<Label> m_RevivalCountLabel;
    Handle<Label> m_AccumulateHonorLabel;
    Handle<Label> m_SoldierTeamHonorBuffLabel;
    Handle<Label> m_RevivalQuestRewardBonusLabel;
    Handle<Label> m_ExplanLabel;
    Handle<Object> m_SoldierTeamLevelExplainBar;
    Handle<Object> m_SoldierTeamHonorBuffExplainBar;
    Handle<Object> m_RevivalQuestRewardBonusExplainBar;
};

} // namespace ruvenhall
