#pragma once

#include "ui/common/ui_base.h"
#include "ui/rewards/guide_figure.h"

#include <array>
#include <string>

namespace ruvenhall {

class Label;

/// Shows what the squad earned while the player was away. All of it has been paid already.
class UIIdlePanel : public UIBase {
public:
    bool Initialize() override;
    /// The counts are those of the boxes of grade 4 to 1. Closing ignores the values.
    bool SetActive(bool isActive, const std::string& lastConnectTime = {},
                   const std::string& getAutoGold = {}, int getbox4 = 0, int getbox3 = 0, int getbox2 = 0,
                   int getbox1 = 0);
    void OnClickSprite(Object& obj) override;
    /// Also takes up a tutorial that the absence interrupted.
    bool Close() override;

private:
    Handle<Label> m_LastConnectTimeLabel;
    Handle<Label> m_AutoQuestGoldValueLabel;
    Handle<Label> m_HighStageLabel;
    Handle<Label> m_HighStageInfoLabel;
    Handle<Label> m_TalkLabel;
    Handle<TweenAlpha> m_TalkLabel_TA;
    /// From grade 1 to 4.
    std::array<Handle<Label>, 4> m_autoBoxLabels;
    GuideFigure m_tovina;
};

} // namespace ruvenhall
