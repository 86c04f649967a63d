/*
 * Runs the game scene's work for one frame. OnUpdate waits until initialization has finished and
 * the game scene is current, then takes its steps in a fixed order that ends with the fade.
 * Several steps answer flags and times kept on PlayerMgr, while the fade is driven by the Fade
 * field. UpdateFade reports a finished fade to StageMgr, which may set Fade again during that very
 * call.
 */
#include "battle/stage_mgr.h"
#include "constants/constant.h"
#include "engine/device.h"
#include "platform/whole_file.h"
#include "player/player_mgr.h"
#include "runtime/scene_mgr.h"
#include "services/analytics_mgr.h"
#include "services/client.h"
#include "services/push_mgr.h"
#include "ui/common/ui_system_ad_comment_popup.h"
#include "ui/growth/skill_buttons.h"
#include "ui/growth/ui_dungeon.h"
#include "ui/growth/ui_quest.h"
#include "ui/growth/ui_soldier_buy_popup_panel.h"
#include "ui/main/ui_mgr.h"
#include "ui/rewards/ui_box.h"
#include "ui/rewards/ui_helper_panel.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/widget_tween.h"

#include <algorithm>

namespace ruvenhall {

namespace {

// Added to GameTime to place the next check. It spaces the checks, not the writes: a check that
// finds nothing pending saves nothing.
constexpr double AutosaveSeconds = 10;

} // namespace

void UIMgr::OnUpdate() {
    // m_InitEnd is set at the end of Initialize, so the steps below may use screens and widgets
    // without null checks.
    if (!m_InitEnd || SceneMgr::Instance().NowScene != SceneType::Game)
        return;
    RealTimeUpdate();
    CheckRevivalFX();
    CheckTimeFree();
    UpdateScreens();
    PushMgr::Instance().PushUpdate();
    GrantAdRewards();
    Check_SaveData();
    SystemADCommentPopup->UpdageAdCheck();
    Check_Server_GetDataConnect();
    Check_Analytics();
    UpdateFade();
}

void UIMgr::RealTimeUpdate() {
    PlayerMgr::Instance().SetGameTime(Time::Delta());
}

void UIMgr::CheckRevivalFX() {
    const PlayerMgr& player = PlayerMgr::Instance();
    const bool canRevive = player.m_Stage >= Constant::RevivalStage;
    // The sprite's own active state serves as memory, so the tween restarts when the answer
    // changes. Restarting it each frame would hold the animation at its beginning.
    if (canRevive != m_RevivalSprite_fx->ActiveSelf()) {
        m_RevivalSprite_fx->SetActive(canRevive);
        m_RevivalSprite_fx_TA->ResetToBeginning();
        m_RevivalSprite_fx_TA->SetEnabled(canRevive);
    }

    // The flag is set as soon as it is found false, so the alarm is switched on once and stays
    // hidden after OpenRevival hides it. While revival is barred, the flag is not touched.
    if (!canRevive || player.m_RevivalCount != 0)
        m_RevivalAlarmSprite->SetActive(false);
    else if (!std::exchange(m_RevivalAlarm_allowshow, true))
        m_RevivalAlarmSprite->SetActive(true);
}

void UIMgr::UpdateScreens() {
    Quest->Update();
    Dungeon->Update();
    Box->Update();
    SoldierBuyPopup->Update();
    GlobalSkill->Update();
    SpeedupSkill->Update();
    GoldUpSkill->Update();
    AtkUpSkill->Update();
    Helper->Update();
}

void UIMgr::Check_SaveData() {
    PlayerMgr& player = PlayerMgr::Instance();
    // With GameTime at 100 s, a check due at 105 lies within 100 to 110 and is waited for. If the
    // clock then falls back to 50, 105 lies beyond 60 and the check runs at once.
    const DateTime next = player.GameTime.AddSeconds(AutosaveSeconds);
    // A check that lies further ahead than that dates from before the device's clock was set back.
    if (player.SaveData_AbleTime >= player.GameTime && player.SaveData_AbleTime <= next)
        return;
    player.SaveData_AbleTime = next;
    // A save whose rename did not reach the disk was taken back, so the game is saved again.
    if (std::exchange(player.SaveData_Able, false) || WriteUndone())
        player.AllSaveBytes(true);
}

void UIMgr::Check_Server_GetDataConnect() {
    Client::Instance().GetDataConnect();
}

void UIMgr::Check_Analytics() {
    PlayerMgr& player = PlayerMgr::Instance();
    if (!std::exchange(player.Success_RewardAd, false))
        return;
    // Exact comparison logs a milestone as the count passes it, not on later rewards: the 20th
    // sends Ads_Reward_20, the 21st nothing.
    const std::int64_t count = ++player.m_rewardAD_count;
    if (count == 20 || count == 50 || count == 100)
        AnalyticsMgr::Instance().AnalyticsLog("Ads_Reward_" + std::to_string(count));
}

// Each block sees what the one before it left: the stage answers the dark screen at once with FadeOutStart.
void UIMgr::UpdateFade() {
    const auto advance = [this](float change, float target, ObjectFade end) {
        // The clamp makes the comparison with target exact: 0.99 + 0.02 becomes 1.0, not 1.01.
        m_FadeAlpha = std::clamp(m_FadeAlpha + change, 0.0f, 1.0f);
        FadePanel->SetAlpha(m_FadeAlpha);
        if (m_FadeAlpha == target) {
            // Cleared before StageMgr is told, since a fade that the stage starts inside the call
            // would otherwise be overwritten.
            Fade = ObjectFade::None;
            StageMgr::Instance().UpdateFade(end, nullptr);
        }
    };

    if (Fade == ObjectFade::FadeInStart) {
        m_FadeAlpha = 0;
        Fade = ObjectFade::FadeInProgress;
    }
    if (Fade == ObjectFade::FadeInProgress)
        advance(Time::Delta(), 1, ObjectFade::FadeInEnd);
    if (Fade == ObjectFade::FadeOutStart) {
        m_FadeAlpha = 1;
        Fade = ObjectFade::FadeOutProgress;
        DestroyGlobalSkillEffects();
    }
    if (Fade == ObjectFade::FadeOutProgress)
        advance(-Time::Delta(), 0, ObjectFade::FadeOutEnd);
}

void UIMgr::DestroyGlobalSkillEffects() const {
    // An effect that is not found is passed over, so this may run whether or not a skill is
    // playing.
    for (const char* effect : {"Global-NewDragon(Clone)", "Global-Bre(Clone)"})
        if (Object* running = WorldEffect_Trans->TryFind(effect))
            running->Destroy();
}

void UIMgr::CancelFade() {
    // StageMgr gets no end report for a cancelled fade. m_FadeAlpha may keep its value because
    // both start states set it afresh.
    Fade = ObjectFade::None;
    FadePanel->SetAlpha(0);
}

} // namespace ruvenhall
