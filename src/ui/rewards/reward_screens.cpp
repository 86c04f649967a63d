#include "ui/rewards/reward_screens.h"

#include "engine/template.h"
#include "ui/main/ui_mgr.h"

//> boxes: includes

#include "ui/rewards/ui_helper_panel.h"
#include "ui/rewards/ui_idle_panel.h"
#include "ui/rewards/ui_player_info_panel.h"
#include "ui/rewards/ui_review.h"
#include "ui/rewards/ui_revival.h"

//> soldiers: includes

#include "ui/online/ui_cs_reward_popup.h"

namespace ruvenhall {

void RegisterRewardComponents() {
    //> boxes: RegisterComponent<Row>("Row");

    //> soldiers: RegisterComponent<Row>("Row");
}

//> boxes: bodies

void RewardScreens::PresentOfflineReward(const std::string& time, const std::string& gold,
                                         const std::array<int, 4>& boxes) {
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
    UIMgr::Instance().Helper->FingerAction(true, Vec3(x, y, 0));
}

void RewardScreens::GuidePointsAtTab(ContentsState tab) {
    const UIMgr& ui = UIMgr::Instance();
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

//> soldiers: bodies

void RewardScreens::PresentProduct(const std::string& productName) {
    UIMgr::Instance().OnePopup_CSReward->SetActive(true, productName, false);
}

} // namespace ruvenhall
