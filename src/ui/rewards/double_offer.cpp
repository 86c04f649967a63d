/*
 * Offers to double a carat reward for an ad, by button or by a countdown that starts a different
 * kind of ad on its own. Show sets up both, and RefreshADCheck must then be called each frame to
 * run the clock and follow whether a video is loaded. The outcome is passed on through flags in
 * PlayerMgr, which the ad callbacks raise.
 */
#include "ui/rewards/double_offer.h"

#include "engine/collider.h"
#include "engine/device.h"
#include "player/player_mgr.h"
#include "services/ad_mgr.h"
#include "widgets/label.h"
#include "widgets/widget_tween.h"

namespace ruvenhall {

namespace {

constexpr int CountdownSeconds = 8;

} // namespace

void DoubleOffer::Bind(Object& stage) {
    m_AdObj = stage.Find("Ad Obj");
    m_AdObj_TS = m_AdObj->Get<TweenScale>();
    m_ADCollider = stage.Find<Collider>("Ad Sprite");
    m_AdSprite_Cover = stage.Find("Ad cover");
    m_Ad_IconSprite = stage.Find("Ad icon");
    m_Ad_FreeIconSprite = stage.Find("Ad icon_free");
    m_TimeAD_TS = stage.Find<TweenScale>("TimeAD");
    m_TimeADLabel = stage.Find<Label>("TimeAD Label");
}

void DoubleOffer::Show() {
    const bool adFree = PlayerMgr::Instance().IsAdFree();
    const AdMgr& ads = AdMgr::Instance();
    // Clears what an earlier offer left behind, so that it cannot count for this one.
    ClearAdFlags();
    m_AdObj->SetActive(true);
    m_Ad_IconSprite->SetActive(!adFree);
    m_Ad_FreeIconSprite->SetActive(adFree);
    SetAvailable(adFree || ads.CheckRewardAD());

    // The countdown needs a loaded rewarded interstitial, a separate check from the button's
    // video; ad-free players have no countdown.
    m_TimeAD_start = !adFree && ads.Check_rewardedInterstitialAd();
    m_TimeAD_TS->SetActive(m_TimeAD_start);
    if (m_TimeAD_start) {
        m_TimeAD_time = CountdownSeconds;
        m_TimeADLabel->text = std::to_string(CountdownSeconds);
        m_TimeAD_TS->Restart();
    }
}

void DoubleOffer::Hide() {
    StopCountdown();
    m_AdObj->SetActive(false);
    m_TimeAD_TS->SetActive(false);
}

// Stops only the clock; callers that want TimeAD gone from the screen hide it themselves.
void DoubleOffer::StopCountdown() {
    m_TimeAD_start = false;
    m_TimeAD_time = 0;
}

void DoubleOffer::RefreshADCheck() {
    if (PlayerMgr::Instance().IsAdFree())
        return;
    if (m_TimeAD_start) {
        m_TimeAD_time -= Time::Delta();
        // The ad starts at 1, not 0, so a count from 8 lasts about seven seconds and the last
        // number shown is 1.
        if (m_TimeAD_time > 1)
            m_TimeADLabel->text = std::to_string(static_cast<int>(m_TimeAD_time));
        else
            StartShow_rewardedInterstitialAd();
    }
    // Equal values mean the cover is out of date, as it should show exactly when no video is
    // loaded. Acting only then keeps SetAvailable from restarting the scale tween each frame.
    if (const bool loaded = AdMgr::Instance().CheckRewardAD(); loaded == m_AdSprite_Cover->ActiveSelf())
        SetAvailable(loaded);
}

void DoubleOffer::ShowVideo() {
    // Left running, the countdown would start a second ad behind this one, and both would pay.
    StopCountdown();
    m_TimeAD_TS->SetActive(false);

    PlayerMgr& player = PlayerMgr::Instance();
    player.RewardAd_Double_Start = true;
    player.AdsType = AdsRewardType::AchievementDouble;
    player.RewardAd_isShowEnd = false;
    AdMgr::Instance().ShowRewardAd([&player](ADRewardState) {
        // If the offer was cleared while the ad ran, the start flag is down and no doubling is
        // recorded; the end of the ad is reported either way.
        if (player.RewardAd_Double_Start)
            player.RewardAD_Double_AdEnd = true;
        player.RewardAd_Double_Start = false;
        player.RewardAd_isShowEnd = true;
    });
}

void DoubleOffer::StartShow_rewardedInterstitialAd() {
    StopCountdown();
    m_TimeAD_TS->SetActive(false);

    PlayerMgr& player = PlayerMgr::Instance();
    player.RewardAd_Double_Start = true;
    player.RewardAd_isShowEnd = false;
    AdMgr::Instance().ShowRewardedInterstitialAd(
        [&player](ADRewardState) { player.RewardAd_isShowEnd = true; });
}

// Static, because the flags live in PlayerMgr; BoxRewardStage::End clears them without an offer on
// show.
void DoubleOffer::ClearAdFlags() {
    PlayerMgr& player = PlayerMgr::Instance();
    player.RewardAd_Double_Start = false;
    player.RewardAD_Double_AdEnd = false;
    player.RewardAD_Double_Reward = false;
}

void DoubleOffer::SetAvailable(bool available) {
    m_AdSprite_Cover->SetActive(!available);
    m_ADCollider->SetEnabled(available);
    // Reset in both cases, so an unavailable button rests at its starting scale.
    m_AdObj_TS->ResetToBeginning();
    m_AdObj_TS->SetEnabled(available);
}

} // namespace ruvenhall
