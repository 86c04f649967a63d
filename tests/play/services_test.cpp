/*
 * Plays the parts of the game that lean on outside services: ads, the store, the support desk and
 * the consent card. Each test sets the balances it will check, drives the screens by script, and
 * then reads the player's fields and the printed answers. Several tests run more than one session
 * in a row on the same player, so that a refused or abandoned attempt is followed by one that
 * succeeds and the counters can show the difference.
 */
#include "play/play_fixture.h"
#include "server/support_desk.h"

namespace ruvenhall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using ServicesPlay = PlayFixture;

// The two ways through an ad: this one waits for the reward to be earned before closing, while
// SkipAd closes after a fixed wait without looking for it.
const std::string WatchAd = "until 'Ad Earned' 6\ntap 'Ad Close'\nwait 0.5\n";
const std::string SkipAd = "wait 4\ntap 'Ad Close'\nwait 3\n";

TEST_F(ServicesPlay, EachBoostComesThroughAnAdWatchedToItsEnd) {
    // Member pointers tie each sprite's name to the flag that its boost sets, so one loop can
    // serve all three.
    const std::pair<std::string, bool SavedState::*> boosts[] = {{"SpeedUp", &SavedState::SpeedUp_Skill_Use},
                                                                 {"GoldUp", &SavedState::GoldUp_Skill_Use},
                                                                 {"AtkUp", &SavedState::AtkUp_Skill_Use}};
    for (const auto& [boost, running] : boosts) {
        SCOPED_TRACE(boost);
        const std::string startAd = "tap '" + boost + " Skill Cover Sprite'\nwait 0.5\ntap 'AD Sprite'\n";
        Play(startAd + SkipAd);
        EXPECT_FALSE(Player().*running);
        Play(startAd + WatchAd);
        EXPECT_TRUE(Player().*running);
    }
    // Each of the three boosts starts two ads, which makes 6 clicks, and watches only the second
    // to its end, which makes 3 completions.
    EXPECT_EQ(Player().RADClick, 6);
    EXPECT_EQ(Player().RADComplete, 3);
}

TEST_F(ServicesPlay, TheDailyCaratComesThroughAnAdWatchedToItsEnd) {
    Player().m_Carat_New = 0;
    const std::string claim = "tap 'Button Sprite Carat'\n";
    Play("tap 'Shop Sprite'\n" + claim + SkipAd + claim + WatchAd);
    // The skipped ad must leave the claim open without paying. Only the second one pays, hence 50
    // carat and one claim.
    EXPECT_EQ(Player().m_Carat_New, 50);
    EXPECT_EQ(Player().m_daily_free_carat, 1);
}

TEST_F(ServicesPlay, APurchaseIsCancelledOrCompletedAtTheStore) {
    Player().m_Carat_New = 0;
    const std::string buyPack = "tap 'Shop Sprite'\ntap 'Button Sprite Carat@2'\nwait 0.5\n";
    for (const char* cancel : {"tap 'Store Cancel'", "key back"})
        Play(buyPack + cancel + R"(
            wait 0.5
            expect "One Panel/Message Label" "The purchase was not completed."
            tap "One Panel/Yes Sprite"
            tap "Quest Sprite"
        )");
    // Checked after both ways of cancelling, so neither the store's own button nor the back key
    // may have paid or counted anything.
    EXPECT_EQ(Player().m_Carat_New, 0);
    EXPECT_EQ(Player().PayCount, 0);

    Play(buyPack + "expect 'Product Name' '300 Carat'\ntap 'Store Buy'\nuntil 'PaidReward Panel'");
    EXPECT_EQ(Player().m_Carat_New, 300);
    EXPECT_EQ(Player().PayCount, 1);
}

TEST_F(ServicesPlay, AnAdFreePlayerSeesNoAd) {
    const std::string popups = R"(
        tap "Option Sprite"
        tree
        key back
        tap "Player Icon Sprite"
        tree
        key back
    )";
    const Answers withAds = Play(popups);
    // The two tree dumps are searched together, and each banner may turn up in a single line of
    // them.
    EXPECT_THAT(withAds, Contains(HasSubstr("Middle Banner")).Times(1));
    EXPECT_THAT(withAds, Contains(HasSubstr("Top Banner")).Times(1));

    Player().m_AdFree = true;
    EXPECT_THAT(Play(popups + "tap 'AtkUp Skill Cover Sprite'\nwait 0.5\ntap 'AD Sprite'\ntree"),
                Not(Contains(HasSubstr("House ad"))));
    // The boost must still come when no ad is shown.
    EXPECT_TRUE(Player().AtkUp_Skill_Use);
}

TEST_F(ServicesPlay, AQueuedSupportRewardIsPaidOnce) {
    Player().m_Carat_New = 0;
    // The reward is queued under the player's id, so a session with an empty script runs first,
    // and the assertion below stops the test if there is still no id.
    Play("");
    const std::string id = Player().QuillomarUserId;
    ASSERT_THAT(id, Not(IsEmpty()));
    ASSERT_TRUE(SupportDesk(data.Path() + "/Server").QueueReward(id, 103));

    const std::string check = "tap 'Option Sprite'\nwait 0.5\ntap 'CS Sprite'\nwait 0.5\n";
    const std::string nothingWaits = "expect 'One Panel/Message Label' 'No rewards are waiting for you.'";
    // Nobody listens on port 1, and the reward goes on waiting.
    Play(check + nothingWaits, "--server 127.0.0.1:1:1");
    EXPECT_THAT(Play(check + "print 'GameID Label'\nprint 'CSRewardPanel/Message Label1'"),
                ElementsAre("ID : " + id, "1000 Jewel"));
    Play(check + nothingWaits);
    // The first check could not reach the server and the third found nothing waiting, so the
    // reward was paid by the second alone.
    EXPECT_EQ(Player().m_Carat_New, 1000);
}

TEST_F(ServicesPlay, APlayerInTheEuropeanUnionIsAskedOnceAndCanAnswerAgainInTheOptions) {
    Save();
    // This session answers the card. The next one has no step for it and goes straight to the
    // options, where the question can be opened again.
    Drive("until 'Consent Card'\nwait 2\ntap 'Consent Decline'\nuntil 'Quest Sprite'", "--locale de_DE");
    Play(R"(
        tap "Option Sprite"
        wait 0.5
        tap "GDPR Sprite"
        wait 0.5
        key back
        tap "Option Panel/Esc Sprite"
    )",
         "--locale de_DE");
}

} // namespace
} // namespace ruvenhall
