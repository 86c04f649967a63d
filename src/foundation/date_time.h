#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace ruvenhall {

/// A signed length of time in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}

    /// Rounds to a whole millisecond, halves away from zero. Throws `std::out_of_range` for what is not a
    /// number or is longer than the calendar.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }

    constexpr std::int64_t Ticks() const { return m_ticks; }

    /// The whole length in one unit, with its fraction.
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }

    /// The length as a clock shows it; each part has the sign of the whole.
    constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_ticks = 0;
};

/// A local clock time without a zone, in ticks since 0001-01-01 00:00:00. The default, tick 0, means "not
/// set". Whatever would leave the years 1 to 9999 throws `std::out_of_range`.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The device's local time.
    static DateTime Now();

    static constexpr bool IsValid(std::int64_t ticks) { return ticks >= 0 && ticks <= MaxTicks; }

    constexpr std::int64_t Ticks() const { return m_ticks; }

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// The amount is rounded to a whole millisecond first, halves away from zero.
    [[nodiscard]] DateTime AddMilliseconds(double amount) const {
        return *this + TimeSpan::FromMilliseconds(amount);
    }
    [[nodiscard]] DateTime AddSeconds(double amount) const { return *this + TimeSpan::FromSeconds(amount); }
    [[nodiscard]] DateTime AddMinutes(double amount) const { return *this + TimeSpan::FromMinutes(amount); }
    [[nodiscard]] DateTime AddHours(double amount) const { return *this + TimeSpan::FromHours(amount); }
    [[nodiscard]] DateTime AddDays(double amount) const { return *this + TimeSpan::FromDays(amount); }

    /// As in "2030-01-31 23:59:00".
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_ticks = 0;
};

} // namespace ruvenhall
