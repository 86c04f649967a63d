/*
 * Clicks shop entries by number, then compares the player's wallet, flags and achievements, and
 * the calls recorded in ports, with what the entry should bring. A purchase has two halves: Click
 * starts it, and the test answers through ports.purchase with true or false. The draws and the
 * daily carats need no such answer, though the daily entry may leave a callback in ports.waiting.
 */
#include "rules_fixture.h"

namespace ruvenhall {
namespace {

class Shop : public RulesFixture {
protected:
    // Empties the recorded calls first, so that a test counts just those of its latest click.
    void Click(int num, int value = 0) {
        ports.Take();
        player.ShopBuy(std::make_shared<ShopCellData>(num, "", "", 420, ShopTabType::Carat, false,
                                                      GoodsType::Carat, value));
    }
};

TEST_F(Shop, CompletedPurchasesGrantAndMarkTheStateDirty) {
    struct Case {
        int num, carat;
        std::string event;
        std::array<int, 3> tickets;
    };
    // Entry 23 stands before 6 because 23 does nothing for a player whose m_AdFree is set, as the
    // test of owned packages shows.
    for (const Case& c : {Case{8, 550, "jewel_550", {}},
                          {13, 5000, "package_normal", {0, 2, 0}},
                          {14, 14'000, "package_special", {0, 0, 2}},
                          {15, 1000, "package_OneTime", {0, 0, 1}},
                          {23, 0, "package_AdFree", {0, 1, 0}},
                          {6, 0, "removeads", {}}}) {
        // The wallet and the dirty flag start afresh for each case, while the paylist and the
        // package flags build up and are checked after the loop.
        player.m_Carat_New = 0;
        player.soldierTickets = player.itemTickets = {};
        player.SaveData_Able = false;
        Click(c.num, c.carat);
        ports.purchase(true);
        EXPECT_EQ(
            std::tuple(player.m_Carat_New, player.soldierTickets, player.itemTickets, player.SaveData_Able),
            std::tuple(c.carat, c.tickets, c.tickets, true));
        EXPECT_EQ(ports.Count("LogShopAction " + c.event + "_complete"), 1);
        EXPECT_EQ(ports.Count("Present"), 1);
    }
    EXPECT_THAT(player.MyPaylist.Paylist, ElementsAre(8, 13, 14, 15, 23, 6));
    EXPECT_EQ(player.PayCount, 6);
    EXPECT_TRUE(player.m_AdFree && player.m_AdFreePackageBuy && player.m_OneTImePackageBuy);
    // Bought carats do not count as earned: 550 + 5000 + 14,000 + 1000 came in, yet the CaratGet
    // row stays at 0.
    EXPECT_EQ(AchievementOf(41)->Condition, 0);
}

TEST_F(Shop, CancelledPurchaseGrantsNothing) {
    const auto before = Snapshot();
    Click(13, 5000);
    ports.purchase(false);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_THAT(ports.calls,
                ElementsAre("ShowSmallLoading true", "LogShopAction package_normal_click", "Purchase 13",
                            "ShowSmallLoading false", "LogShopAction package_normal_cancle",
                            "ShowMessage " + DBMgr::GetText("1000000953")));
}

TEST_F(Shop, OwnedPackagesAndUnknownNumbersDoNothing) {
    player.m_OneTImePackageBuy = player.m_AdFree = true;
    for (const int num : {5, 15, 23, 24}) {
        Click(num);
        EXPECT_THAT(ports.calls, IsEmpty()) << num;
    }
}

TEST_F(Shop, DrawEntriesRollTheirGroups) {
    // Exactly the sum of the two values clicked below, 1000 + 250.
    player.m_Carat_New = 1250;
    Click(17, 1000);
    EXPECT_EQ(ports.reward->BoxIndex, 4);
    Click(19, 250);
    EXPECT_EQ(ports.reward->BoxIndex, 301);
}

TEST_F(Shop, DailyCaratNeedsAnAdUnlessThePlayerIsAdFree) {
    player.RewardAd_isShowEnd = true;
    Click(22);
    EXPECT_EQ(player.AdsType, AdsRewardType::ShopFreeCarat);
    EXPECT_FALSE(player.RewardAd_isShowEnd);
    // Running the callback puts the flag back but pays nothing.
    ports.waiting();
    EXPECT_TRUE(player.RewardAd_isShowEnd);
    EXPECT_EQ(player.m_Carat_New, 0);

    player.m_AdFreePackageBuy = true;
    player.m_daily_free_carat = 8;
    // Taken before the clock moves, so it is ten minutes after the first claim. The second click
    // falls on that very tick and still pays, but it leaves Daily_Free_Time where the first one
    // put it.
    const auto nextClaim = static_cast<double>(player.GameTime.AddMinutes(10).Ticks());
    Click(22);
    player.GameTime = player.GameTime.AddMinutes(10);
    Click(22);
    EXPECT_EQ(player.Daily_Free_Time, nextClaim);
    EXPECT_EQ(player.m_Carat_New, 100);
    EXPECT_EQ(AchievementOf(8)->Condition, 2);
}

} // namespace
} // namespace ruvenhall
