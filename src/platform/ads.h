#pragma once

#include "platform/device_service.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvenhall {

/// `Top` is as wide as the screen allows; `Middle` is 240 x 200.
enum class BannerFormat { Top, Middle };
enum class AdFormat { Interstitial, RewardedVideo, RewardedInterstitial };

/// What a load tells the service about the player: nothing.
struct AdRequest {};

class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    std::function<void()> onLoaded;
};

/// An ad that has been loaded and can be shown once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    /// `earned` runs if the player earns the ad's reward, which may be before or after `onClosed`.
    virtual void Show(std::function<void()> earned) = 0;

    std::function<void()> onClosed;
};

class Ads : public DeviceService<Ads> {
public:
    /// It is given the ad, or null when none could be loaded.
    using LoadHandler = std::function<void(std::shared_ptr<FullScreenAd>)>;

    static Ads& StandIn();

    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(BannerFormat format, const std::string& unit) = 0;
    virtual void Load(AdFormat format, const std::string& unit, const AdRequest& request,
                      LoadHandler done) = 0;
};

/// The ad service's question whether the player agrees to ads chosen for them.
class AdConsent : public DeviceService<AdConsent> {
public:
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    static AdConsent& StandIn();

    virtual void UpdateInformation(bool underAgeOfConsent, Completion done) = 0;
    /// Completes when the form is dismissed, or at once when the player need not be asked.
    virtual void ShowFormIfRequired(Completion done) = 0;
    virtual void ShowPrivacyOptions(Completion done) = 0;
};

} // namespace ruvenhall
