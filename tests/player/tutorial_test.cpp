/*
 * Runs TutorialProgress one step at a time and checks which bits of m_Tutorial it sets by itself,
 * what it grants and what it tells the guide. Steps are single bits, so the finished ones add up
 * to one number.
 */
#include "rules_fixture.h"

namespace ruvenhall {
namespace {

using Tutorial = RulesFixture;
using enum TutorialType;

TEST_F(Tutorial, StepsMarkOnlyWhatNeedsNoAnswer) {
    // Step 13 also closes the two before it: 1024 + 2048 + 4096 = 7168. Steps missing from the map
    // must leave the mask at 0.
    const std::map<TutorialType, int> marks{{Tuto_1, 1},    {Tuto_5, 16},    {Tuto_8, 128},  {Tuto_9, 256},
                                            {Tuto_10, 512}, {Tuto_13, 7168}, {Tuto_14, 8192}};
    for (int bit = 1; bit <= 8192; bit *= 2) {
        const auto step = static_cast<TutorialType>(bit);
        player.m_Tutorial = 0;
        player.TutorialProgress(step);
        EXPECT_EQ(player.m_Tutorial, marks.contains(step) ? marks.at(step) : 0) << bit;
    }
    // The wallet is not reset in the loop, so the 1000 carats are the total of all fourteen steps.
    // They are a gift and do not count toward the CaratGet row.
    EXPECT_EQ(std::tuple(player.m_Gold, player.m_Carat_New), std::tuple(2000, 1000));
    EXPECT_EQ(AchievementOf(41)->Condition, 0);
    EXPECT_EQ(ports.Count("PresentPurchase 101 422 1000"), 1);
}

TEST_F(Tutorial, FirstStepGreetsAndPointsAtTheFirstQuest) {
    player.TutorialProgress(Tuto_1);
    EXPECT_THAT(ports.calls, ElementsAre("GuideSays " + DBMgr::GetText("1000000069"),
                                         "GuidePointsAt 280 -800", "ShowBalance 1 2a"));
}

} // namespace
} // namespace ruvenhall
