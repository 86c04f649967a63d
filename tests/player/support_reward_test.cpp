/*
 * Passes support codes to GrantSupportReward and checks which balances, tickets and flags change.
 * Codes that add plain amounts share one table of cases, and those that remove ads or pay gold
 * have a test of their own. The player object lives through a whole test, so whatever is not reset
 * between two codes adds up.
 */
#include "player/support_reward.h"
#include "foundation/util.h"
#include "rules_fixture.h"

namespace ruvenhall {
namespace {

class SupportReward : public RulesFixture {};

TEST_F(SupportReward, EachCodePaysItsOwnRewardAndMarksTheStateDirty) {
    struct Case {
        int code;
        int carat = 0, honor = 0, soulStone = 0;
        std::array<int, 3> soldierTickets{}, itemTickets{};
    };
    // Codes 13 to 15 pay both kinds of ticket, 403 a soldier ticket alone and 404 an item ticket
    // alone. The last four codes have no reward, yet they too must mark the state dirty.
    for (const Case& c : {Case{7, 300},
                          {12, 17'000},
                          {13, 5000, 0, 0, {0, 2, 0}, {0, 2, 0}},
                          {14, 14'000, 0, 0, {0, 0, 2}, {0, 0, 2}},
                          {15, 1000, 0, 0, {0, 0, 1}, {0, 0, 1}},
                          {101, 100},
                          {111, 100'000},
                          {212, 0, 100'000'000},
                          {213, 0, 10'000'000},
                          {311, 0, 0, 10'000},
                          {403, 0, 0, 0, {0, 0, 1}},
                          {404, 0, 0, 0, {}, {1, 0, 0}},
                          {16},
                          {112},
                          {407},
                          {-1}}) {
        SCOPED_TRACE(c.code);
        // Without this reset each case would also see what the earlier ones paid.
        player.m_Carat_New = player.m_Honor_New = player.m_SoulStone_New = 0;
        player.soldierTickets = player.itemTickets = {};
        player.SaveData_Able = false;
        GrantSupportReward(c.code);
        EXPECT_EQ(player.m_Carat_New, c.carat);
        EXPECT_EQ(player.m_Honor_New, c.honor);
        EXPECT_EQ(player.m_SoulStone_New, c.soulStone);
        EXPECT_EQ(player.soldierTickets, c.soldierTickets);
        EXPECT_EQ(player.itemTickets, c.itemTickets);
        EXPECT_TRUE(player.SaveData_Able);
        // The ad flags are not reset, so a code that removed ads would fail here in its own case
        // and in those after it.
        EXPECT_FALSE(player.IsAdFree());
    }
}

TEST_F(SupportReward, RemovesAdsAndPaysGold) {
    GrantSupportReward(6);
    EXPECT_TRUE(player.m_AdFree);
    GrantSupportReward(23);
    EXPECT_TRUE(player.m_AdFreePackageBuy);
    EXPECT_THAT(player.itemTickets, ElementsAre(0, 1, 0));

    GrantSupportReward(501);
    // Compared as shortened text, in which the 2000 gold a player starts with no longer shows. The
    // balance is not cleared before code 502, so the next text is again the whole of it.
    EXPECT_EQ(Util::ParseString(player.m_Gold), "100t");
    GrantSupportReward(502);
    EXPECT_EQ(Util::ParseString(player.m_Gold), "23.3z");
}

} // namespace
} // namespace ruvenhall
