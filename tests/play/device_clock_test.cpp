#include "play/play_fixture.h"

#include <fmt/core.h>

namespace ruvenhall {
namespace {

constexpr TimeSpan Hours(std::int64_t hours) {
    return TimeSpan(hours * TimeSpan::TicksPerHour);
}

/// A late player whose device clock is moved between two sittings, as a player may set it by hand or as
/// summer time moves it while the game is closed.
class ClockChange : public PlayFixture {
protected:
    struct Sitting {
        BigInteger gold;
        int highStage = 0;
        DateTime started;
        DateTime saved;
    };

    /// Plays a minute, an hour away and a minute more, from a clock moved by `shift` since the last save.
    Sitting PlayAfter(TimeSpan shift) {
        SamplePlayers::Late();
        Player().m_Gold = 0;
        Save();
        PassTime(shift);
        Sitting sitting{.started = DateTime::Now()};
        Drive(R"(
            until "Quest Sprite"
            wait 60
            away 3600
            wait 60
        )");
        sitting.gold = Player().m_Gold;
        sitting.highStage = Player().m_HighStage;
        sitting.saved = Player().LogoutTime;
        return sitting;
    }
};

TEST_F(ClockChange, MovedBackOrForwardPaysNoMoreThanAWeekAwayAndTheGameSavesOnItsOwnTime) {
    // By a week every payout of the time away has met its limit.
    const Sitting weekAway = PlayAfter(Hours(7 * 24));
    ASSERT_GT(weekAway.gold, 0);
    const struct {
        const char* change;
        TimeSpan shift;
    } changes[] = {{"set back a year", Hours(-365 * 24)},
                   {"set back an hour, as summer time ends", Hours(-1)},
                   {"moved on an hour, as summer time begins", Hours(1)},
                   {"moved on ten years", Hours(3653 * 24)}};
    for (const auto& [change, shift] : changes) {
        SCOPED_TRACE(change);
        const Sitting sitting = PlayAfter(shift);
        EXPECT_GE(sitting.gold, 0);
        // Two minutes of play earn a little more on one stage than on another.
        EXPECT_LE(sitting.gold, weekAway.gold * 2);
        EXPECT_LE(sitting.highStage, weekAway.highStage + 20);
        // The last save is the quit's, two minutes and an hour after the start, by the moved clock.
        EXPECT_GE(sitting.saved, sitting.started.AddSeconds(3700));
        EXPECT_LE(sitting.saved, sitting.started.AddSeconds(3800));
        fmt::print("{}: gold {} (a week away {}), high stage {} ({})\n", change, sitting.gold.ToString(),
                   weekAway.gold.ToString(), sitting.highStage, weekAway.highStage);
    }
}

} // namespace
} // namespace ruvenhall
