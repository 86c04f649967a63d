/*
 * Shows the time away, gold and box counts that its caller passes in, along with the player's
 * current stage. Opening hides the middle ad, fills the labels and holds the figure and the talk
 * text back until the panel's tween time has passed. The Yes button may bring the ad back before
 * it closes the panel. Close lets the base class finish and then resumes the tutorial.
 */
#include "ui/rewards/ui_idle_panel.h"

#include "constants/constant.h"
#include "engine/tween.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "ui/common/ui_popup.h"
#include "ui/main/ui_mgr.h"
#include "ui/rewards/ui_option.h"
#include "widgets/label.h"
#include "widgets/widget_tween.h"

#include <fmt/format.h>

namespace ruvenhall {

bool UIIdlePanel::Initialize() {
    Bind("Idle Panel");
    m_LastConnectTimeLabel = Find<Label>("Last Connect Time Value Label");
    m_AutoQuestGoldValueLabel = Find<Label>("Auto Quest Gold Value Label");
    m_HighStageLabel = Find<Label>("High Stage Value Label");
    m_HighStageInfoLabel = Find<Label>("High Stage Info Label");
    m_TalkLabel = Find<Label>("Talk Bubble Label");
    m_TalkLabel_TA = Find<TweenAlpha>("Talk Bubble Label");
    // Object names count from 1 and the array from 0, so entry 0 is Auto_Box1_Value_Label.
    for (std::size_t i = 0; i < m_autoBoxLabels.size(); ++i)
        m_autoBoxLabels[i] = Find<Label>(fmt::format("Auto_Box{}_Value_Label", i + 1));
    m_tovina.Bind(MainPanel->Owner());
    Wire({"Yes Sprite"});
    return true;
}

bool UIIdlePanel::SetActive(bool isActive, const std::string& lastConnectTime, const std::string& getAutoGold,
                            int getbox4, int getbox3, int getbox2, int getbox1) {
    if (!isActive) {
        Dismiss();
        return true;
    }

    AdMgr::Instance().HideMiddle();
    m_LastConnectTimeLabel->text = lastConnectTime;
    m_HighStageInfoLabel->text = DBMgr::GetText("1000000905");
    m_HighStageLabel->text = std::to_string(PlayerMgr::Instance().m_Stage);
    m_AutoQuestGoldValueLabel->text = getAutoGold;
    // The parameters run from grade 4 down to 1, and this turns them round to match the labels. A
    // getbox1 of 3 puts x3 in the first label.
    const std::array counts{getbox1, getbox2, getbox3, getbox4};
    for (std::size_t i = 0; i < counts.size(); ++i)
        m_autoBoxLabels[i]->text = fmt::format("x{}", counts[i]);

    m_tovina.WaitOffScreen(-275);
    m_TalkLabel->SetAlpha(GuideFigure::Faint);
    // Keeps the fade from running until the delayed call below restarts it.
    m_TalkLabel_TA->SetEnabled(false);
    SoundMgr::Instance().Play_OpenPopup();
    Open();
    // Waits for the panel's tween time, scaled by the game's speed, so that the figure and text
    // follow the opening.
    Tween::DelayedCall(*m_ObjectPanel, Constant::PanelTweenTime * PlayerMgr::Instance().NowTimeScale, [this] {
        m_tovina.Enter();
        m_TalkLabel_TA->Restart();
    });
    return true;
}

void UIIdlePanel::OnClickSprite(Object& obj) {
    if (obj.name != "Yes Sprite")
        return;
    SoundMgr::Instance().Play_Button_Touch();
    const UIMgr& ui = UIMgr::Instance();
    // The ad was hidden when this panel opened. It comes back only if the options or the exit
    // popup are still open to go with it.
    if (ui.Option->Active() || (ui.Popup->Active() && ui.Popup->CheckExitPopup()))
        AdMgr::Instance().ShowMiddle();
    SetActive(false);
}

bool UIIdlePanel::Close() {
    UIBase::Close();
    // This may open the tutorial's gift, so it waits until the panel has left the stack.
    PlayerMgr::Instance().ResumeTutorial();
    return true;
}

} // namespace ruvenhall
