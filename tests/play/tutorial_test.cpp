/*
 * Plays the story and the tutorial in one run as a new player, then compares the spoken lines and
 * the final state.
 */
#include "foundation/db_mgr.h"
#include "play/play_fixture.h"

namespace ruvenhall {
namespace {

using FirstMinute = PlayFixture;

TEST_F(FirstMinute, FollowingTheFingerFinishesAllFourteenSteps) {
    RemoveFiles();
    Answers said = Drive(Script("story") + Script("tutorial"));
    // The two pages of the story come first.
    said.erase(said.begin(), said.begin() + 2);

    // The lines are looked up by id, so rewording the text table does not break this.
    Answers expected;
    for (const char* id : {"1000000069", "1000000072", "1000000073", "1000000970", "1000000701", "1000000994",
                           "1000000995", "1000000996"})
        expected.push_back(DBMgr::GetText(id));
    EXPECT_EQ(said, expected);
    // One bit for each of the fourteen steps.
    EXPECT_EQ(Player().m_Tutorial, 0b11'1111'1111'1111);
    EXPECT_EQ(Player().FindSoldier(24)->Level, 2);
    EXPECT_EQ(Player().FindSoldier(69)->Level, 2);
    EXPECT_EQ(Player().m_Carat_New, 1000);
    EXPECT_EQ(Player().SoldierTicket(2), 1);
    EXPECT_EQ(Player().ItemTicket(1), 1);
}

} // namespace
} // namespace ruvenhall
