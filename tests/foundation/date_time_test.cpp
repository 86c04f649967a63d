/*
 * Checks calendar dates counted in ticks of 100 nanoseconds: known values, carrying over days and
 * leap years, rounding, and the refusal of results outside the years 1 to 9999. The last test
 * reads the clock that the engine fixture sets.
 */
#include "foundation/date_time.h"

#include "support/engine_fixture.h"

#include <cmath>
#include <limits>

namespace ruvenhall {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1), DateTime());
    // 719,162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(DateTime::MaxTicks).ToString(), "9999-12-31 23:59:59");

    const DateTime late(2028, 2, 28, 23, 30, 0);
    EXPECT_EQ(late.AddMinutes(45).ToString(), "2028-02-29 00:15:00");
    EXPECT_EQ(late.AddDays(2).Date(), DateTime(2028, 3, 1));
    EXPECT_EQ((late.Date() - late).TotalHours(), -23.5);
}

TEST(DateTime, AddsWholeMillisecondsWithHalvesAwayFromZero) {
    const DateTime start(2030, 1, 1);
    // A sixtieth of a second is 16.67 ms and becomes 17. 0.0625 is exact in binary, so 62.5 ms is
    // a true half and goes to 63, or to -63 below zero.
    const std::pair<double, double> cases[] = {{1.0 / 60, 17}, {0.0004, 0}, {0.0625, 63}, {-0.0625, -63}};
    for (const auto& [seconds, milliseconds] : cases)
        EXPECT_EQ((start.AddSeconds(seconds) - start).TotalMilliseconds(), milliseconds) << seconds;
}

TEST(DateTime, RefusesToLeaveTheCalendar) {
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(2030, 2, 29), std::out_of_range);
    EXPECT_THROW((void)DateTime(DateTime::MaxTicks).AddMilliseconds(1), std::out_of_range);
    EXPECT_THROW((void)DateTime().AddSeconds(NAN), std::out_of_range);
    // The smallest span has no positive counterpart, so the subtraction cannot simply negate and
    // add.
    EXPECT_THROW(DateTime() - TimeSpan(std::numeric_limits<std::int64_t>::min()), std::out_of_range);
}

using DeviceClock = EngineFixture;

TEST_F(DeviceClock, GivesNow) {
    EXPECT_EQ(DateTime::Now(), DateTime(2030, 1, 1, 12));
}

} // namespace
} // namespace ruvenhall
