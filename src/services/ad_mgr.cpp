/*
 * Loads banners and full-screen ads, shows them, and passes results back to callers and to
 * PlayerMgr. Loading starts once the ad service reports that it is initialised. For a full-screen
 * ad, the caller's callback is parked in a member until the ad closes, while an earned reward
 * takes a separate path through HandOver, which sets a player flag. Closing a rewarded ad reports
 * first and then loads its successor; the plain interstitial is reloaded only on request.
 */
#include "services/ad_mgr.h"

#include "engine/console.h"
#include "player/player_mgr.h"
#include "player/ports/reward_screens_port.h"
#include "player/reward_info.h"

#include <utility>

namespace ruvenhall {

namespace {

void Report(const AdMgr::Callback& callback, ADRewardState state) {
    if (callback)
        callback(state);
}

// Empties the slot before calling, so a callback that shows another ad can park a new one there
// without losing it, and a second close reports nothing.
void ReportClosed(AdMgr::Callback& pending) {
    Report(std::exchange(pending, nullptr), ADRewardState::Close);
}

bool IsReady(const std::shared_ptr<FullScreenAd>& ad) {
    return ad && ad->CanShow();
}

// Without a view, or when an ad-free player would be shown a banner, wanted keeps its old value.
// Hiding is not barred for ad-free players, so a banner already on screen can still be removed.
void SetShown(BannerView* view, bool& wanted, bool shown) {
    if (!view || (shown && PlayerMgr::Instance().IsAdFree()))
        return;
    if (shown)
        view->Show();
    else
        view->Hide();
    wanted = shown;
}

void LoadBanner(std::unique_ptr<BannerView>& view, bool& wanted, BannerFormat format,
                const std::string& unit) {
    view = Ads::Get().CreateBanner(format, unit);
    // Reads wanted when the load finishes, not now, so a show or hide made in the meantime
    // decides. The captured references are to members of AdMgr, which must outlive the view.
    view->onLoaded = [&view, &wanted] { SetShown(view.get(), wanted, wanted); };
    view->Load(AdMgr::CreateAdRequest());
    // Hides the view directly, not through SetShown, which would overwrite wanted and lose an
    // earlier request to show.
    view->Hide();
}

/// The flag by which the heartbeat knows that this kind of reward is earned; null for a kind without one.
bool PlayerMgr::*RewardFlag(AdsRewardType type) {
    switch (type) {
    case AdsRewardType::DecreaseBoxOpenTime:
        return &PlayerMgr::RewardAd_Box;
    case AdsRewardType::SpeedUp:
        return &PlayerMgr::RewardAd_SpeedUp;
    case AdsRewardType::GoldUp:
        return &PlayerMgr::RewardAd_GoldUp;
    case AdsRewardType::AtkUp:
        return &PlayerMgr::RewardAd_AtkUp;
    case AdsRewardType::AchievementDouble:
        return &PlayerMgr::RewardAD_Double_Reward;
    case AdsRewardType::TimeFreeBox:
        return &PlayerMgr::RewardAd_TimeFreeBox;
    case AdsRewardType::ShopFreeCarat:
        return &PlayerMgr::RewardAd_DailyFreeCarat;
    default:
        return nullptr;
    }
}

// Does nothing for a kind without a flag, so such an ad is not counted as watched either.
void HandOver(PlayerMgr& player, AdsRewardType type) {
    const auto flag = RewardFlag(type);
    if (!flag)
        return;
    // Only the achievement reward has its screen state changed here.
    if (type == AdsRewardType::AchievementDouble)
        RewardScreensPort::Get().PresentReward(UIBoxRewardState::End_Pause, {});
    player.*flag = true;
    player.UpdateAchievement(AchievementType::WatchAD, 1);
    ++player.RADComplete;
}

} // namespace

void AdMgr::Initialize() {
    Ads::Get().Initialize([this] {
        RequestBanner();
        Init_Interstitial_Ad();
        RequestInterstitial();
        LoadRewardAD();
        RequestAndLoadInterstitialAd();
    });
}

void AdMgr::OnDestroy() {
    // Hiding comes before the reset because SetShown ignores a null view and would leave the
    // wanted flags set.
    HideBanner();
    HideMiddle();
    m_bannerView.reset();
    m_middleView.reset();
    Init_Interstitial_Ad();
}

void AdMgr::RequestBanner() {
    LoadBanner(m_bannerView, m_banner_ison, BannerFormat::Top, Banner_ID);
    LoadBanner(m_middleView, m_Squarebanner_ison, BannerFormat::Middle, MiddleID);
}

void AdMgr::ShowBanner() {
    SetShown(m_bannerView.get(), m_banner_ison, true);
}

void AdMgr::ShowMiddle() {
    SetShown(m_middleView.get(), m_Squarebanner_ison, true);
}

void AdMgr::HideBanner() {
    SetShown(m_bannerView.get(), m_banner_ison, false);
}

void AdMgr::HideMiddle() {
    SetShown(m_middleView.get(), m_Squarebanner_ison, false);
}

void AdMgr::RequestInterstitial() {
    // Sets the flag and tests its old value in one step; a second call returns until the load's
    // callback clears it.
    if (std::exchange(m_interstitial_isrequest, true))
        return;
    Ads::Get().Load(AdFormat::Interstitial, Interstitial_ID, CreateAdRequest(), [this](auto ad) {
        // Cleared before the null check, so that a failed load does not block later requests.
        m_interstitial_isrequest = false;
        if (!ad)
            return;
        ad->onClosed = [this] { ReportClosed(callback_intergame); };
        m_interstitial = std::move(ad);
    });
}

void AdMgr::ReLoadInterstitial_Ad() {
    if (!PlayerMgr::Instance().IsAdFree() && !IsReady(m_interstitial))
        RequestInterstitial();
}

bool AdMgr::ShowInterstitial(const Callback& callback) {
    // The checks run in order: no ad reports Close, an ad that cannot show reports LoadFail, and
    // an ad-free player gets Close. An ad-free player with an unshowable ad therefore gets
    // LoadFail.
    if (!m_interstitial) {
        Console::Error("interstitial null return");
        Report(callback, ADRewardState::Close);
        return false;
    }
    if (!m_interstitial->CanShow()) {
        Console::Error("interstitial.IsLoaded == false");
        Report(callback, ADRewardState::LoadFail);
        return false;
    }
    if (PlayerMgr::Instance().IsAdFree()) {
        Report(callback, ADRewardState::Close);
        return false;
    }
    if (callback)
        callback_intergame = callback;
    m_interstitial->Show({});
    return true;
}

void AdMgr::Init_Interstitial_Ad() {
    m_interstitial.reset();
}

void AdMgr::LoadRewardAD() {
    if (std::exchange(m_rewardad_isrequest, true))
        return;
    Ads::Get().Load(AdFormat::RewardedVideo, Rewardvideo_ID, CreateAdRequest(), [this](auto ad) {
        m_rewardad_isrequest = false;
        if (!ad)
            return;
        // Reports before loading, so the callback runs while the next video has not yet been
        // requested by this handler.
        ad->onClosed = [this] {
            ReportClosed(callback_rewardvideo);
            LoadRewardAD();
        };
        m_rewardvideo = std::move(ad);
    });
}

void AdMgr::ReLoadRewardAD() {
    if (!CheckRewardAD())
        LoadRewardAD();
}

bool AdMgr::CheckRewardAD() const {
    return IsReady(m_rewardvideo);
}

void AdMgr::ShowRewardAd(Callback callback) {
    if (!CheckRewardAD())
        return;
    // Parked before Show, so the callback is in place however soon the ad closes.
    callback_rewardvideo = std::move(callback);
    m_rewardvideo->Show(HandleRewardBasedVideoRewarded);
    ++PlayerMgr::Instance().RADClick;
}

void AdMgr::Rewards() {
    PlayerMgr& player = PlayerMgr::Instance();
    // Set for each earned video, even when AdsType is None; HandOver then finds no flag and
    // returns.
    player.Success_RewardAd = true;
    if (player.AdsType == AdsRewardType::None)
        Console::Error("PlayerMgr.Instance.AdsType None");
    HandOver(player, player.AdsType);
}

void AdMgr::RequestAndLoadInterstitialAd() {
    // Keeps no request flag, so each call starts a load of its own, and the last ad to arrive
    // replaces the one held.
    Ads::Get().Load(AdFormat::RewardedInterstitial, RewardInterstitial_ID, CreateAdRequest(),
                    [this](auto ad) {
                        if (!ad)
                            return;
                        ad->onClosed = [this] {
                            ReportClosed(callback_rewardinterstitialvideo);
                            RequestAndLoadInterstitialAd();
                        };
                        rewardedInterstitialAd = std::move(ad);
                    });
}

void AdMgr::ShowRewardedInterstitialAd(Callback callback) {
    if (!rewardedInterstitialAd)
        return;
    callback_rewardinterstitialvideo = std::move(callback);
    rewardedInterstitialAd->Show(userEarnedRewardCallback);
}

void AdMgr::userEarnedRewardCallback() {
    PlayerMgr& player = PlayerMgr::Instance();
    // The kind is fixed here, so PlayerMgr::AdsType plays no part in this reward.
    HandOver(player, AdsRewardType::AchievementDouble);
    if (player.RewardAd_Double_Start)
        player.RewardAD_Double_AdEnd = true;
}

} // namespace ruvenhall
