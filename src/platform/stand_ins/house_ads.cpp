/*
 * Plays banners and full-screen ads with screens of the overlay. `Load` of the service hands over
 * a new ad in a later step; showing that ad opens a card, and a rewarded one also starts a
 * countdown routine on the card, which calls `earned` at its end. Banners take a separate path:
 * their screen is built on `Show` and destroyed on `Hide`, and may be built again afterwards.
 */
#include "engine/device.h"
#include "engine/routine.h"
#include "platform/ads.h"
#include "platform/stand_ins/overlay.h"
#include "platform/stand_ins/stand_in.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/text_table.h"

#include <cmath>
#include <utility>

namespace ruvenhall {

namespace {

constexpr float SecondsToEarn = 5;
constexpr const char* CountdownText = "1000002152";

/// Shows the game's own cards in the places of paid ads. Every load succeeds.
class HouseAds : public StandInComponent, public Ads {
public:
    using StandInComponent::Later;

    void Initialize(std::function<void()> done) override { Later(std::move(done)); }
    std::unique_ptr<BannerView> CreateBanner(BannerFormat format, const std::string& unit) override;
    void Load(AdFormat format, const std::string& unit, const AdRequest& request, LoadHandler done) override;
};

class HouseBanner : public BannerView {
public:
    HouseBanner(HouseAds& service, const char* screen) : m_service(service), m_screen(screen) {}

    void Load(const AdRequest&) override {
        // The listener is copied now, so one that is set after this call is not told of this load.
        if (onLoaded)
            m_service->Later(onLoaded);
    }
    void Show() override {
        // The handle is empty before the first `Show` and again once the screen is destroyed, so a
        // repeated `Show` does not stack a second banner.
        if (!m_shown)
            m_shown = Overlay::Get().Show(m_screen);
    }
    void Hide() override {
        if (m_shown)
            m_shown->Destroy();
    }

private:
    Handle<HouseAds> m_service;
    // Not owned: it must point to text that outlives the banner, as the literals from
    // `CreateBanner` do.
    const char* m_screen;
    Handle<Object> m_shown;
};

/// Runs on the card, and so ends without paying when that is closed early.
Routine CountDown(Handle<Object> card, std::function<void()> earned) {
    Object& countdown = card->Find("Ad Countdown");
    countdown.SetActive(true);
    const std::string pattern = TextTable::GetPlain(CountdownText);
    for (float left = SecondsToEarn; left > 0; left -= Time::UnscaledDelta()) {
        std::string text = pattern;
        // A pattern without the mark is shown as it stands; 3 is the length of "{0}".
        if (const std::size_t hole = text.find("{0}"); hole != std::string::npos)
            text.replace(hole, 3, std::to_string(static_cast<int>(std::ceil(left))));
        countdown.Find<Label>("Seconds").text = text;
        // With 3.2 seconds left the label says 4, by rounding up, and the bar stands at 1 - 3.2 /
        // 5 = 0.36. The label thus runs from 5 down to 1 and does not show 0.
        countdown.Find<Sprite>("Fill").fillAmount = 1 - left / SecondsToEarn;
        co_await NextFrame();
    }
    countdown.SetActive(false);
    card->Find("Ad Earned").SetActive(true);
    if (earned)
        earned();
}

class HouseAd : public FullScreenAd {
public:
    explicit HouseAd(bool rewarded) : m_rewarded(rewarded) {}

    bool CanShow() const override { return !m_used; }

    void Show(std::function<void()> earned) override {
        // An ad shows once. It is marked before the card opens, and a second call returns without
        // calling `earned` or `onClosed`.
        if (std::exchange(m_used, true))
            return;
        // The card keeps its own copy of the listener: the game may drop this ad while it is on show.
        Object& card = Overlay::Get().OpenCard("AdCard", {{"Ad Close", onClosed}}, onClosed);
        if (m_rewarded)
            StartRoutine(card, CountDown(card, std::move(earned)));
    }

private:
    bool m_rewarded;
    bool m_used = false;
};

std::unique_ptr<BannerView> HouseAds::CreateBanner(BannerFormat format, const std::string& /*unit*/) {
    return std::make_unique<HouseBanner>(*this, format == BannerFormat::Top ? "TopBanner" : "MiddleBanner");
}

void HouseAds::Load(AdFormat format, const std::string& /*unit*/, const AdRequest&, LoadHandler done) {
    // Whatever is not an interstitial counts as rewarded and gets the countdown.
    Later([format, done] { done(std::make_shared<HouseAd>(format != AdFormat::Interstitial)); });
}

} // namespace

Ads& Ads::StandIn() {
    return TheStandIn<HouseAds>("House Ads");
}

} // namespace ruvenhall
