/*
 * Converts between ticks and calendar parts, and keeps every DateTime within its range. The
 * calendar arithmetic is left to std::chrono, whose days are counted from FirstDay to give tick 0
 * its date. Constructors and operators check their input before they store or add, and all
 * failures end in ThrowOutOfRange.
 */
#include "foundation/date_time.h"

#include "engine/device.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace ruvenhall {
namespace {

constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("The time lies outside the calendar.");
}

// The division drops the time of day. Ticks of a DateTime are never negative, so cutting towards
// zero gives the right day.
std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return FirstDay + std::chrono::days(ticks / TimeSpan::TicksPerDay);
}

constexpr bool Within(std::int64_t value, std::int64_t least, std::int64_t most) {
    return value >= least && value <= most;
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // The comparison is negated so that NaN, which fails every comparison, is refused too. The
    // limit also keeps the multiplication below within 64 bits.
    if (!(std::abs(milliseconds) <= TimeSpan(DateTime::MaxTicks).TotalMilliseconds()))
        ThrowOutOfRange();
    return TimeSpan(std::llround(milliseconds) * TicksPerMillisecond);
}

DateTime::DateTime(std::int64_t ticks) : m_ticks(ticks) {
    if (!IsValid(ticks))
        ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The plain ranges are needed beside ok(), because the chrono types store small numbers and
    // may turn a month such as 257 into a valid one. What ok() adds is the length of the month, as
    // for February 30.
    if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31) || !date.ok() ||
        !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59))
        ThrowOutOfRange();
    // 0001-01-02 00:00:01 gives 1 day and 1 second, or 864,010,000,000 ticks.
    m_ticks = (std::chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay +
              ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::Now() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return DateTime(Ticks(Device::Now().time_since_epoch() - FirstDay.time_since_epoch()).count());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(m_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_ticks).day()));
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(),
                       time.Minutes(), time.Seconds());
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span is compared with the room left on either side, so the sum is formed only when it
    // cannot overflow.
    if (!Within(span.Ticks(), -m_ticks, MaxTicks - m_ticks))
        ThrowOutOfRange();
    return DateTime(m_ticks + span.Ticks());
}

DateTime DateTime::operator-(TimeSpan span) const {
    if (!Within(span.Ticks(), m_ticks - MaxTicks, m_ticks))
        ThrowOutOfRange();
    return DateTime(m_ticks - span.Ticks());
}

} // namespace ruvenhall
