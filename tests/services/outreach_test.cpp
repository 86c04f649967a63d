/*
 * Checks what leaves the game: analytics events through their log file, links through what
 * Links::Open prints, and shared text through the notice on the screen.
 */
#include "platform/links.h"
#include "services/analytics_mgr.h"
#include "services_fixture.h"

namespace ruvenhall {
namespace {

using OutreachTest = ServicesFixture;

TEST_F(OutreachTest, EventsAreWrittenOnlyWhileAnalyticsIsOnAndReady) {
    AnalyticsMgr& analytics = AnalyticsMgr::Instance();
    analytics.Initialize(false);
    Step(2);
    analytics.AD_FreeAD();
    analytics.Initialize(true);
    // Dropped like the event before it: analytics is on now, but becomes ready only in the steps
    // that follow. The log therefore starts with the stage.
    analytics.AD_FreeAD();
    Step(2);
    analytics.StageClear(200);
    analytics.SoldierEnchant("6_2");
    analytics.Gacha_Item_Rank(3);
    EXPECT_EQ(FileText("Analytics.log"),
              "2030-01-01 12:00:00 Stage ClearStage_=200\n"
              "2030-01-01 12:00:00 SoldierEnchant SoldierEnchant_=6_2\n"
              "2030-01-01 12:00:00 Shop_Gacha_IRank3\n");
}

TEST_F(OutreachTest, AnUnsetLinkOpensNothingAndSharingSaysWhereTheTextWent) {
    const auto opened = [](const char* url) {
        testing::internal::CaptureStdout();
        Links::Open(url);
        return testing::internal::GetCapturedStdout();
    };
    EXPECT_EQ(opened("mailto:a@example.org?subject=x"), "Link: mailto:a@example.org?subject=x\n");
    // A mailto link without an address counts as unset even though it has a subject.
    for (const char* unset : {"", "mailto:?subject=x"})
        EXPECT_THAT(opened(unset), testing::HasSubstr("not set"));

    player.OnClickShare("Join me");
    EXPECT_TRUE(Shown("Copied Notice"));
    // The notice removes itself, without a press, within these three seconds.
    Advance(3);
    EXPECT_FALSE(Shown("Copied Notice"));
}

} // namespace
} // namespace ruvenhall
