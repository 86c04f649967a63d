/*
 * Plays AdMgr and AdConsentMgr through stepped frames and simulated presses. LoadedAds has to come
 * before an ad can be shown, because loading takes some steps. Outcomes are read from three
 * places: flags and counters on the player, objects on the screen, and the states that note
 * collects from the callbacks. The consent tests restart the engine under a chosen locale to play
 * several launches in a row.
 */
#include "services/ad_consent_mgr.h"
#include "services/ad_mgr.h"
#include "services_fixture.h"

namespace ruvenhall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AdsTest : ServicesFixture {
    AdMgr& LoadedAds() {
        AdMgr::Instance().Initialize();
        Step(3);
        return AdMgr::Instance();
    }

    std::vector<ADRewardState> reports;
    // Appends each state, so reports shows the order and the number of callbacks; std::exchange
    // empties it between phases.
    const AdMgr::Callback note = [this](ADRewardState state) { reports.push_back(state); };
};

TEST_F(AdsTest, AVideoWatchedToItsEndSetsItsKindsFlagAndNoOther) {
    const std::pair<AdsRewardType, bool PlayerMgr::*> kinds[] = {
        {AdsRewardType::DecreaseBoxOpenTime, &PlayerMgr::RewardAd_Box},
        {AdsRewardType::SpeedUp, &PlayerMgr::RewardAd_SpeedUp},
        {AdsRewardType::GoldUp, &PlayerMgr::RewardAd_GoldUp},
        {AdsRewardType::AtkUp, &PlayerMgr::RewardAd_AtkUp},
        {AdsRewardType::AchievementDouble, &PlayerMgr::RewardAD_Double_Reward},
        {AdsRewardType::TimeFreeBox, &PlayerMgr::RewardAd_TimeFreeBox},
        {AdsRewardType::ShopFreeCarat, &PlayerMgr::RewardAd_DailyFreeCarat},
        {AdsRewardType::FreeGold, nullptr}};
    AdMgr& ads = LoadedAds();
    for (const auto& [kind, flag] : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        player.AdsType = kind;
        ads.ShowRewardAd(note);
        // Long enough for the reward: the same kind of video closed after 4.5 seconds pays nothing
        // in the next test.
        Advance(5.5F);
        // Reading through std::exchange also lowers the flag, so each kind starts with all of them
        // down.
        EXPECT_TRUE(std::exchange(player.Success_RewardAd, false));
        // first(7) leaves out FreeGold, whose null member pointer must not be dereferenced. When
        // FreeGold itself is played, no entry equals its null flag, so all seven must be down.
        for (const auto& [otherKind, other] : std::span(kinds).first(7))
            EXPECT_EQ(std::exchange(player.*other, false), other == flag);
        EXPECT_THAT(reports, IsEmpty());

        Press("Ad Close");
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre(ADRewardState::Close));
    }
    EXPECT_EQ(player.RADClick, 8);
    // Eight videos were watched to the end but seven count as complete, so RADComplete is not
    // simply the number watched.
    EXPECT_EQ(player.RADComplete, 7);
}

TEST_F(AdsTest, TheBackKeyClosesAVideoEarlyWithoutPayingOrReachingTheGame) {
    AdMgr& ads = LoadedAds();
    player.AdsType = AdsRewardType::SpeedUp;
    ads.ShowRewardAd(note);
    EXPECT_FALSE(ads.CheckRewardAD());
    Advance(4.5F);
    PressBack();
    // The ad uses up the press, so the game does not see the key. Once the ad is gone, the same
    // press gets through, as the last line shows.
    EXPECT_FALSE(Input::KeyDown(Key::Back));
    Advance(2);

    EXPECT_THAT(reports, ElementsAre(ADRewardState::Close));
    EXPECT_FALSE(player.RewardAd_SpeedUp || player.Success_RewardAd || Shown("Ad Card"));
    EXPECT_TRUE(ads.CheckRewardAD());
    PressBack();
    EXPECT_TRUE(Input::KeyDown(Key::Back));
}

// Unlike a rewarded video, this format leaves Success_RewardAd down and reports through the two
// RewardAD_Double flags, though it still raises RADComplete.
TEST_F(AdsTest, TheRewardedInterstitialHandsOverTheDoubledReward) {
    player.RewardAd_Double_Start = true;
    LoadedAds().ShowRewardedInterstitialAd(note);
    Advance(5.5F);
    Press("Ad Close");
    EXPECT_TRUE(player.RewardAD_Double_Reward && player.RewardAD_Double_AdEnd);
    EXPECT_FALSE(player.Success_RewardAd);
    EXPECT_EQ(player.RADComplete, 1);
    EXPECT_THAT(reports, ElementsAre(ADRewardState::Close));
}

TEST_F(AdsTest, AnInterstitialAlwaysReportsOnceAndShowsOnlyOncePerLoad) {
    EXPECT_FALSE(AdMgr::Instance().ShowInterstitial(note));
    AdMgr& ads = LoadedAds();
    EXPECT_TRUE(ads.ShowInterstitial(note));
    Press("Ad Close");
    EXPECT_FALSE(ads.ShowInterstitial(note));
    // In order: Close from the call before Initialize, Close from the ad that was shown, and
    // LoadFail from the call after that ad was used up.
    EXPECT_THAT(std::exchange(reports, {}),
                ElementsAre(ADRewardState::Close, ADRewardState::Close, ADRewardState::LoadFail));

    // The next one is loaded while this one is still on show.
    ads.ReLoadInterstitial_Ad();
    Step();
    EXPECT_TRUE(ads.ShowInterstitial(note));
    // A new load must neither drop nor repeat the callback of the ad on show, so exactly one Close
    // is expected.
    ads.RequestInterstitial();
    Step(5);
    Press("Ad Close");
    EXPECT_THAT(reports, ElementsAre(ADRewardState::Close));
}

TEST_F(AdsTest, BannersTakeNoTouchAndAnAdFreePlayerSeesNothing) {
    AdMgr& ads = LoadedAds();
    EXPECT_FALSE(Shown("Top Banner") || Shown("Middle Banner"));
    ads.ShowBanner();
    ads.ShowMiddle();
    for (const char* banner : {"Top Banner", "Middle Banner"}) {
        const Survey survey;
        // No collider at the banner's origin means that a touch there is not caught by it.
        EXPECT_FALSE(survey.ColliderAt(survey.Find(FindObject(banner))->placement.transform.origin));
    }
    ads.HideBanner();
    ads.HideMiddle();

    player.m_AdFreePackageBuy = true;
    ads.ShowBanner();
    ads.ShowMiddle();
    // An ad-free player is shown nothing, but the callback still comes, so a caller that waits for
    // it can go on.
    EXPECT_FALSE(ads.ShowInterstitial(note));
    EXPECT_FALSE(Shown("Top Banner") || Shown("Middle Banner") || Shown("Ad Card"));
    EXPECT_THAT(reports, ElementsAre(ADRewardState::Close));
}

TEST_F(AdsTest, AFailedLoadIsTriedAgainOnlyWhenAsked) {
    struct EmptyAds : Ads {
        void Initialize(std::function<void()>) override {}
        std::unique_ptr<BannerView> CreateBanner(BannerFormat, const std::string&) override {
            return nullptr;
        }
        void Load(AdFormat, const std::string&, const AdRequest&, LoadHandler done) override {
            // Keeps the handler instead of calling it, so the test decides when a load ends and
            // how; a null ad stands for failure.
            loads.push_back(done);
        }
        std::vector<LoadHandler> loads;
    } service;
    service.Install();

    AdMgr& ads = AdMgr::Instance();
    ads.LoadRewardAD();
    // Ignored because the first load is still pending: the count stays at 1. After the failure,
    // showing asks for nothing either, and only the second ReLoadRewardAD brings it to 2.
    ads.ReLoadRewardAD();
    ASSERT_EQ(service.loads.size(), 1U);
    service.loads[0](nullptr);
    ads.ShowRewardAd(note);
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(player.RADClick, 0);
    ads.ReLoadRewardAD();
    EXPECT_EQ(service.loads.size(), 2U);
}

struct ConsentTest : ServicesFixture {
    AdConsentMgr& StartIn(const char* locale) {
        EngineOptions options = Options();
        options.locale = DeviceLocale::Parse(locale);
        Restart(options);
        auto& consent = Object::Create("Consent").Add<AdConsentMgr>();
        Step(3);
        return consent;
    }
};

TEST_F(ConsentTest, OnlyTheEuropeanUnionIsAskedAndOnlyUntilItHasAnswered) {
    EXPECT_TRUE(StartIn("en_US").m_init);

    // Dismissed too soon to count, and without an answer.
    EXPECT_FALSE(StartIn("de_DE").m_init);
    Advance(0.6F);
    PressBack();
    EXPECT_TRUE(AdConsentMgr::_Instance->m_init);
    EXPECT_FALSE(player.m_gdpr_agree_new);

    // The early dismissal let the game start but stored no answer, so the next launch asks again.
    // Declining does count as an answer, and the launch after that no longer asks.
    EXPECT_FALSE(StartIn("de_DE").m_init);
    Advance(0.9F);
    Press("Consent Decline");
    EXPECT_TRUE(player.m_gdpr_agree_new);

    EXPECT_TRUE(StartIn("de_DE").m_init);
    AdConsentMgr::_Instance->OpenPrivacyOptions();
    Press("Consent Allow");
    EXPECT_EQ(FileText("AdConsent"), "allowed\n");
}

} // namespace
} // namespace ruvenhall
