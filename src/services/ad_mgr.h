#pragma once

#include "constants/build_settings.h"
#include "foundation/component_singleton.h"
#include "foundation/enums.h"
#include "platform/ads.h"

#include <functional>
#include <memory>
#include <string>

namespace ruvenhall {

/// Keeps two banners and three full-screen ads loaded, and shows them on request. It grants nothing itself:
/// an earned reward sets flags of `PlayerMgr`, which the heartbeat turns into the grant once the ad has
/// closed.
class AdMgr : public ComponentSingleTon<AdMgr> {
public:
    /// Called at most once; it may be empty.
    using Callback = std::function<void(ADRewardState)>;

    /// Starts the ad service, and then loads one of each.
    void Initialize();
    static AdRequest CreateAdRequest() { return {}; }

    void RequestBanner();
    /// An ad-free player is shown no banner.
    void ShowBanner();
    void ShowMiddle();
    void HideBanner();
    void HideMiddle();

    /// Loads the next interstitial, unless a load is running.
    void RequestInterstitial();
    /// The same, but only when the player sees ads and none is ready.
    void ReLoadInterstitial_Ad();
    /// Returns whether it is shown, and then `callback` waits for its close. Otherwise that runs at once.
    bool ShowInterstitial(const Callback& callback = {});
    /// Destroys the interstitial that is held.
    void Init_Interstitial_Ad();

    void LoadRewardAD();
    /// Loads a rewarded video unless one is ready.
    void ReLoadRewardAD();
    bool CheckRewardAD() const;
    /// Shows the video for `PlayerMgr::AdsType`; `callback` runs when it closes, earned or not. With no video
    /// ready, nothing happens.
    void ShowRewardAd(Callback callback);
    /// Sets the reward flag of `PlayerMgr::AdsType` and counts the ad as watched.
    static void Rewards();

    /// Loads a rewarded interstitial, which doubles an achievement's reward.
    void RequestAndLoadInterstitialAd();
    bool Check_rewardedInterstitialAd() const { return rewardedInterstitialAd != nullptr; }
    void ShowRewardedInterstitialAd(Callback callback);

private:
    void OnDestroy() override;
    static void HandleRewardBasedVideoRewarded() { Rewards(); }
    static void userEarnedRewardCallback();

    std::unique_ptr<BannerView> m_bannerView;
    std::unique_ptr<BannerView> m_middleView;
    std::shared_ptr<FullScreenAd> m_interstitial;
    std::shared_ptr<FullScreenAd> m_rewardvideo;
    bool m_rewardad_isrequest = false;
    bool m_interstitial_isrequest = false;
    /// What was last asked for, which a banner that finishes loading later follows.
    bool m_banner_ison = false;
    bool m_Squarebanner_ison = false;
    std::shared_ptr<FullScreenAd> rewardedInterstitialAd;

    const std::string Banner_ID{BuildSettings::BannerAdUnit};
    const std::string MiddleID{BuildSettings::MiddleAdUnit};
    const std::string Interstitial_ID{BuildSettings::InterstitialAdUnit};
    const std::string Rewardvideo_ID{BuildSettings::RewardVideoAdUnit};
    const std::string RewardInterstitial_ID{BuildSettings::RewardInterstitialAdUnit};

    Callback callback_intergame;
    Callback callback_rewardvideo;
    Callback callback_rewardinterstitialvideo;
};

} // namespace ruvenhall
