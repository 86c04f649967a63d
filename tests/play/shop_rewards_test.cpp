/*
 * Follows rewards from the shop's popups to the balances, with attention to how the player leaves
 * each popup. The fixture empties the carat and soul stone balances, so whatever is found later
 * was earned in the test. The tests buy a pack, back out of the tutorial's gift and draw from the
 * gacha, and compare what the labels show with what the player holds.
 */
#include "play/play_fixture.h"

namespace ruvenhall {
namespace {

using testing::ElementsAre;

class ShopRewardsTest : public PlayFixture {
protected:
    ShopRewardsTest() { Player().m_Carat_New = Player().m_SoulStone_New = 0; }

    static std::string OpenPage(const std::string& page) {
        return "tap 'Shop Sprite'\ntap '" + page + " Tab Sprite'\n";
    }
};

TEST_F(ShopRewardsTest, BoughtCaratReachesTheTopBarHoweverThePopupIsLeft) {
    const std::string balance = "print 'Goods Group/Carat Label'\n";
    const std::string buy = OpenPage("Item") + R"(
        tap "Button Sprite Carat@2"
        wait 0.5
        tap "Store Buy"
        until UIObj 3
        wait 0.5
        print "UIObj/Shop Label Package"
    )" + balance;
    // Confirming with time to finish, the back key alone, and the back key pressed right after
    // confirming must all end with the same balance.
    for (const char* leaving :
         {"tap 'Yes Sprite'\nwait 0.8\n", "key back\n", "tap 'Yes Sprite'\nkey back\n"}) {
        Player().m_Carat_New = 0;
        const Answers shown = Play(buy + leaving + balance + "wait 2\ntap 'Quest Sprite'");
        // While the popup is open the top bar still shows the old 0, and it must have caught up to
        // 300 soon after the popup is left.
        EXPECT_THAT(shown, ElementsAre("x300", "0", "300")) << leaving;
        EXPECT_EQ(Player().m_Carat_New, 300);
    }
}

TEST_F(ShopRewardsTest, BackingOutOfTheTutorialsGiftFinishesTheTutorial) {
    Player().m_Tutorial = 0;
    Player().TutorialAddThrough(TutorialType::Tuto_12);
    Play(R"(
        until UIObj 1
        wait 0.5
        key back
        expect "Goods Group/Carat Label" 1000
        tap "Quest Sprite"
        until "Quest Group/Title Label" 1
    )");
    // The tutorial was set as done through step 12, so the rest was completed by the gift closed
    // with the back key.
    EXPECT_TRUE(Player().TutorialCompare(TutorialType::Tuto_14));
}

TEST_F(ShopRewardsTest, ADrawShowsItsSoulStonesAndThenItsPrize) {
    Player().SoldierTicket(1) = Player().ItemTicket(1) = 1;
    const std::string open = R"(
        tap "Box Reward BG Sprite"
        wait 1.5
        print "Reward Label"
        tap "Box Reward BG Sprite"
        wait 1
    )";
    const Answers shown = Play(OpenPage("Gacha") + "tap 'Button Sprite Gacha@1'\n" + open +
                               "tap 'Yes Sprite'\ntap 'Button Sprite Gacha@4'\n" + open +
                               "until 'Icon Texture' 0.1\ntap 'End Sprite'\ntap 'Quest Sprite'");
    EXPECT_THAT(shown, ElementsAre("40", "20"));
    // The two draws showed 40 and 20 soul stones, and both amounts must have been added.
    EXPECT_EQ(Player().m_SoulStone_New, 60);
}

} // namespace
} // namespace ruvenhall
