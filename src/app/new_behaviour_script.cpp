/*
 * Runs the game scene from its first frame to the quit. `OnStart` initializes the managers,
 * repairs the tutorial, settles the idle time and starts the stage last. After that each frame
 * turns a pointer press into a look for the bonus box and the back key into one step back.
 * `OnPause` and `OnQuit` share `m_paused` and the player's `SaveData_Able`, which together decide
 * whether quitting saves again.
 */
#include "app/new_behaviour_script.h"

#include "app/hand_over.h"
#include "battle/battle_mgr.h"
#include "battle/camera_mgr.h"
#include "battle/effect_mgr.h"
#include "battle/feedback/object_pooling.h"
#include "battle/stage_mgr.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "services/push_mgr.h"
#include "ui/common/ui_active_mgr.h"
#include "ui/common/ui_popup.h"
#include "ui/common/ui_small_loading.h"
#include "ui/common/ui_system_ad_comment_popup.h"
#include "ui/growth/ui_new_soldier_popup.h"
#include "ui/growth/ui_quest.h"
#include "ui/main/ui_mgr.h"
#include "ui/rewards/ui_box.h"
#include "widgets/scroll_view.h"

namespace ruvenhall {

namespace {

/// Starts the tutorial, or moves a player who left in the middle of it on to a step that can stand alone.
void RepairTutorial() {
    using enum TutorialType;
    PlayerMgr& player = PlayerMgr::Instance();
    const auto done = [&player](TutorialType step) { return player.TutorialCompare(step); };

    // The branches exclude each other, so a start makes one repair at most. A player with Tuto_1
    // but not Tuto_5 done is taken through Tuto_5 and shown the soldier contents; one without
    // Tuto_1 starts the tutorial below.
    if (!done(Tuto_5) && done(Tuto_1)) {
        player.TutorialAddThrough(Tuto_5);
        UIMgr::Instance().SetContentsState(ContentsState::Soldier, false);
    } else if (!done(Tuto_5)) {
        // The quest list is locked before the first step begins, so that it cannot be scrolled
        // during it.
        UIMgr::Instance().Quest->ReuseScrollView->scrollable = false;
        player.TutorialProgress(Tuto_1);
    } else if (!done(Tuto_9)) {
        player.TutorialAddThrough(Tuto_9);
    } else if (done(Tuto_10) && !done(Tuto_13)) {
        // Tested before the branch for Tuto_14: with Tuto_10 done, that one is reached only once
        // Tuto_13 is done too.
        player.TutorialAddThrough(Tuto_12);
    } else if (done(Tuto_12) && !done(Tuto_14)) {
        player.TutorialAddThrough(Tuto_14);
    }
}

// Returns at the first hit on the box, so one tap asks for one reward even when the ray meets
// several colliders.
void TapBattlefield(Vec2 point) {
    for (const Collider* hit : Camera::Main()->RayCast(point)) {
        if (hit->Owner().name == "World Box Sprite") {
            StageMgr::Instance().WorldBoxReward();
            return;
        }
    }
}

// One press does one thing, and the order of the tests is the order of precedence: reveal, ad
// comment popup, top panel, then the question whether to quit. While the box claims the key or the
// small loading shows, the press is dropped.
void PressBack() {
    const UIMgr& ui = UIMgr::Instance();
    UIActiveMgr& panels = UIActiveMgr::Instance();
    if (ui.Box->IsBackButtonAct() || ui.SmallLoading->Active())
        return;

    // The reveal ends as its own button ends it, over a popup too: a screen beneath it, such as the soldier
    // sheet, gets back the figure that the reveal hid.
    if (ui.NewSoldierPopup->IsActive()) {
        ui.NewSoldierPopup->Finish();
    } else if (ui.SystemADCommentPopup->Active()) {
        ui.SystemADCommentPopup->SetActive(1, false);
    } else if (!panels.UIActiveStack.empty()) {
        panels.CloseTop();
        // The ads are hidden only when the last panel has closed; with two open, the first press
        // leaves them alone.
        if (panels.UIActiveStack.empty()) {
            AdMgr::Instance().HideBanner();
            AdMgr::Instance().HideMiddle();
        }
    } else if (!ui.Box->BoxRewardActive()) {
        ui.Popup->SetActive(true, DBMgr::GetText("1000000054"), nullptr, UiYesNoPopupType::ApplicationQuit);
    }
}

} // namespace

void NewBehaviourScript::OnCreate() {
    RescaleRoot(Owner());
}

void NewBehaviourScript::OnStart() {
    PlayerMgr& player = PlayerMgr::Instance();
    if (SoundMgr::Instance().IsBGSound)
        SoundMgr::Instance().PlayBG();
    EffectMgr::Instance().Initialize();
    UIMgr::Instance().Initialize();
    CameraMgr::Instance().Initialize();
    BattleMgr::Instance().Initialize();
    ObjectPooling::Instance().Initialize();
    UIMgr::Instance().ShowBalances();

    // Comes before the check of Tuto_9, because the repair may itself take the player through that
    // step.
    RepairTutorial();
    if (player.TutorialCompare(TutorialType::Tuto_9))
        player.IdleAction();
    StageMgr::Instance().Initialize();
}

void NewBehaviourScript::OnUpdate() {
    if (const auto point = Input::PointerDown())
        TapBattlefield(*point);
    if (Input::KeyDown(Key::Back))
        PressBack();
}

void NewBehaviourScript::OnPause(bool paused) {
    PlayerMgr& player = PlayerMgr::Instance();
    m_paused = paused;
    if (paused) {
        PushMgr::Instance().SendPush_HighStage();
        // The time is set before the save, so that the saved state carries the start of the time
        // away.
        player.LogoutTime = DateTime::Now();
        player.SaveData_Able = false;
        player.AllSaveBytes(true);
    } else {
        PushMgr::Instance().ClearPush_HighStage();
        // The time is brought up to date before the idle action, which follows every return from a
        // pause.
        player.ChangeTime();
        player.IdleAction();
    }
}

void NewBehaviourScript::OnQuit() {
    // A second save in the background would only move the start of the time away, and forfeit its reward.
    PlayerMgr& player = PlayerMgr::Instance();
    // Quitting without a pause saves. After a pause it saves only if `SaveData_Able`, lowered
    // there, has been raised again since.
    if (!m_paused || player.SaveData_Able)
        player.AllSaveBytes(true);
}

} // namespace ruvenhall
