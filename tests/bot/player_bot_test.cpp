#include "bot/player_bot.h"

#include "engine/resources.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace ruvenhall {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::Le;
using testing::Not;

// A new player's first sitting, played by the bot on the real game and its real tables. It fails when a
// screen that the bot reads or taps has changed under it, and when the first quarter of an hour leaves a
// player with nothing to buy. The tutorial's tickets are drawn in the shop and its free carat is taken.
TEST(PlayerBot, PlaysAFirstSittingThatNeverWantsForSomethingToBuy) {
    const TemporaryFolder data;
    Driver driver({.contentFolder = Resources::InstalledFolder(),
                   .dataFolder = data.Path(),
                   .clock = std::chrono::local_days(std::chrono::year(2030) / 1 / 1) + std::chrono::hours(8),
                   .seed = 1},
                  {});
    PlayerBot bot(driver);
    bot.Begin();
    bot.Sit(20);

    const Progress& progress = bot.Result();
    std::vector<double> gaps;
    double last = 0;
    for (const double moment : progress.purchases)
        if (moment <= 15 * 60)
            gaps.push_back(moment - std::exchange(last, moment));
    EXPECT_THAT(gaps, Each(Le(60)));
    EXPECT_GE(last, 14 * 60);
    EXPECT_GT(progress.curve.back().bestStage, 21);
    EXPECT_THAT(progress.revivalMinutes, Not(IsEmpty()));
    EXPECT_LE(progress.longestBattleSeconds, 180);
    EXPECT_GE(progress.draws, 2);
    EXPECT_GE(progress.freeCarat, 2);
}

} // namespace
} // namespace ruvenhall
