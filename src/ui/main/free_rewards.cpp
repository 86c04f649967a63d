/*
 * Pays out what the player earned by watching ads, and runs the wait for the free box.
 * GrantAdRewards tries one handler after another; each asks TakeReward whether its own flag and
 * the shared "ad has ended" flag on PlayerMgr are set. The free box is ready once GameTime reaches
 * TimeFreeCoolTime: CheckTimeFree_Start draws its state outright, while CheckTimeFree updates it
 * only when something visible changes. Granting the box starts the next wait.
 */
#include "engine/collider.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "services/analytics_mgr.h"
#include "services/push_mgr.h"
#include "ui/main/ui_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/widget_tween.h"

#include <fmt/core.h>

namespace ruvenhall {

namespace {

constexpr int FreeBoxIndex = 101;
constexpr double FreeBoxWaitHours = 24;

// Zero or negative once the box is due.
TimeSpan FreeBoxWait() {
    const PlayerMgr& player = PlayerMgr::Instance();
    return player.TimeFreeCoolTime - player.GameTime;
}

/// Whether an ad has closed after earning that reward. Both flags are used up, so one ad pays once.
bool TakeReward(bool PlayerMgr::*earned) {
    // If only one of the flags is set, neither is cleared, so the reward can still be taken when
    // the other follows.
    PlayerMgr& player = PlayerMgr::Instance();
    if (!player.RewardAd_isShowEnd || !(player.*earned))
        return false;
    player.RewardAd_isShowEnd = player.*earned = false;
    return true;
}

void GrantBoost(bool PlayerMgr::*earned, Boost boost) {
    if (!TakeReward(earned))
        return;
    PlayerMgr::Instance().StartBoost(boost);
    PlayerMgr::Instance().SaveData_Able = true;
}

} // namespace

void UIMgr::BindFreeBox(const Object& hud) {
    TimeFreeButton = hud.Find<Collider>("Time Free Obj");
    TimeFreeGetObj = hud.Find("Time Free get obj");
    TimeFreeGetTextSprite = hud.Find<Sprite>("Time Free text");
    TimeFreeGetText_AdFReeSprite = hud.Find<Sprite>("Time Free text_free");
    TimeFreeGetText_AdFReeSprite_TS = hud.Find<TweenScale>("Time Free text_free");
    TimeFreeTimeObj = hud.Find("Time Free time");
    TimeFreeTimeLabel = hud.Find<Label>("Time Free time Label");
    TimeFreeCoverSprite = hud.Find<Sprite>("Time Free icon Cover Sprite");
}

void UIMgr::CheckTimeFree_Start() {
    ShowFreeBox(FreeBoxWait() <= TimeSpan());
    ShowFreeBoxWait();
}

void UIMgr::CheckTimeFree() {
    // An enabled button means that the box is already shown as ready, so there is nothing to count
    // down.
    if (TimeFreeButton->Enabled())
        return;
    // The label is rewritten only when the whole second changes: going from 5.9 to 5.2 seconds
    // leaves it alone, going on to 4.9 redraws it.
    const TimeSpan wait = FreeBoxWait();
    if (wait <= TimeSpan())
        ShowFreeBox(true);
    else if (wait.Ticks() / TimeSpan::TicksPerSecond != TimeFree_difftime.Ticks() / TimeSpan::TicksPerSecond)
        ShowFreeBoxWait();
}

void UIMgr::ShowFreeBox(bool ready) {
    TimeFreeButton->SetEnabled(ready);
    TimeFreeGetObj->SetActive(ready);
    TimeFreeGetTextSprite->SetActive(false);
    TimeFreeGetText_AdFReeSprite->SetActive(ready);
    TimeFreeGetText_AdFReeSprite_TS->SetEnabled(ready);
    TimeFreeTimeObj->SetActive(!ready);
    TimeFreeCoverSprite->SetActive(!ready);
}

void UIMgr::ShowFreeBoxWait() {
    // Kept so that CheckTimeFree can compare the next wait with the one on the label.
    const TimeSpan wait = TimeFree_difftime = FreeBoxWait();
    TimeFreeTimeLabel->text = fmt::format("{:02}:{:02}:{:02}", wait.Hours(), wait.Minutes(), wait.Seconds());
}

void UIMgr::GetRandomItem_Inner(bool /*ismoreget*/) {
    PlayerMgr& player = PlayerMgr::Instance();
    // Set before the redraw, which reads it to switch the button off and show the new wait.
    player.TimeFreeCoolTime = player.GameTime.AddHours(FreeBoxWaitHours);
    CheckTimeFree_Start();

    const auto box = std::make_shared<BoxCellData>(DBMgr::Get<DBBox>(FreeBoxIndex));
    box->Success = box->Open = true;
    box->EndTime = DateTime::Now();
    player.RewardBox(box, true, false);
    PushMgr::Instance().SendPush_GetFreeBox();
    AnalyticsMgr::Instance().AD_FreeAD();
}

// The first handler to take its reward clears the shared flag, so those after it find nothing to
// take. The order therefore decides which reward is paid if several are flagged.
void UIMgr::GrantAdRewards() {
    if (!PlayerMgr::Instance().RewardAd_isShowEnd)
        return;
    TimeFreeBoxCheck();
    DailyFreeCaratCheck();
    Check_BuffAdClear_SpeedUp();
    Check_BuffAdClear_GoldUp();
    Check_BuffAdClear_AtkUp();
    Check_TimeFreeBoxAdClear();
    Check_BoxCellData();
}

void UIMgr::TimeFreeBoxCheck() {
    if (TakeReward(&PlayerMgr::RewardAd_TimeFreeBox))
        GetRandomItem_Inner();
}

void UIMgr::DailyFreeCaratCheck() {
    if (TakeReward(&PlayerMgr::RewardAd_DailyFreeCarat))
        PlayerMgr::Instance().SetDailyFreeCarat();
}

void UIMgr::Check_BuffAdClear_SpeedUp() {
    GrantBoost(&PlayerMgr::RewardAd_SpeedUp, Boost::Speed);
}

void UIMgr::Check_BuffAdClear_GoldUp() {
    GrantBoost(&PlayerMgr::RewardAd_GoldUp, Boost::Gold);
}

void UIMgr::Check_BuffAdClear_AtkUp() {
    GrantBoost(&PlayerMgr::RewardAd_AtkUp, Boost::Attack);
}

// RewardAD_Double_AdEnd is tested before TakeReward, which uses up its flags; the other way round,
// the reward would be lost while that flag is still unset.
void UIMgr::Check_TimeFreeBoxAdClear() {
    PlayerMgr& player = PlayerMgr::Instance();
    if (!player.RewardAD_Double_AdEnd || !TakeReward(&PlayerMgr::RewardAD_Double_Reward))
        return;
    player.RewardAd_Double_Start = player.RewardAD_Double_AdEnd = false;
    player.RewardAchievementDouble();
}

void UIMgr::Check_BoxCellData() {
    if (!TakeReward(&PlayerMgr::RewardAd_Box))
        return;
    PlayerMgr& player = PlayerMgr::Instance();
    // The cast gives null when AdsObject is empty or not a box, and then no box is paid out.
    if (const auto box = std::dynamic_pointer_cast<BoxCellData>(player.AdsObject)) {
        box->Success = true;
        player.RewardBox(box, false, false);
        player.AdsObject = nullptr;
    }
}

} // namespace ruvenhall
