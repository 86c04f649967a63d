#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace ruvenhall {

/// A signed integer of up to 50 words of 32 bits, for gold, prices, damage and hit points.
///
/// A result outside -2^1599 to 2^1599 - 1 throws `std::overflow_error`, and a division by zero
/// `std::domain_error`. The digits lie inside the object, so nothing here allocates but `ToString`.
class BigInteger {
public:
    BigInteger() : BigInteger(0) {}

    /// Any machine integer converts by itself. A float does not: cut it to an integer first.
    template <std::integral Integer>
    BigInteger(Integer value) {
        const auto bits = static_cast<std::uint64_t>(value);
        m_size = (value > Integer{}) - (value < Integer{});
        m_limbs[0] = m_size < 0 ? 0 - bits : bits;
    }

    /// Reads digits of the radix (2 to 36) with an optional leading "-" and white space around them.
    /// Anything else throws `std::invalid_argument`.
    explicit BigInteger(std::string_view text, int radix = 10);

    BigInteger(const BigInteger& other) noexcept { CopyFrom(other); }
    BigInteger& operator=(const BigInteger& other) noexcept {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }

    /// The decimal digits, after a "-" when negative.
    std::string ToString() const;

    /// The value as a machine integer; `std::overflow_error` when it does not fit.
    int ToInt() const;
    std::int64_t ToInt64() const;

    BigInteger operator-() const;
    friend BigInteger operator+(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator-(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator*(const BigInteger& left, const BigInteger& right);
    /// Cuts toward zero.
    friend BigInteger operator/(const BigInteger& left, const BigInteger& right);
    /// Has the sign of `left`.
    friend BigInteger operator%(const BigInteger& left, const BigInteger& right);

    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }
    BigInteger& operator%=(const BigInteger& other) { return *this = *this % other; }

    friend std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right);
    friend bool operator==(const BigInteger& left, const BigInteger& right) {
        return std::is_eq(left <=> right);
    }

    friend std::ostream& operator<<(std::ostream& stream, const BigInteger& value);

private:
    static constexpr int MaxLimbs = 25;

    int Length() const { return m_size < 0 ? -m_size : m_size; }

    void CopyFrom(const BigInteger& other) {
        m_size = other.m_size;
        m_limbs[0] = other.m_limbs[0];
        for (int i = 1; i < Length(); ++i)
            m_limbs[i] = other.m_limbs[i];
    }

    static BigInteger Sum(const BigInteger& left, const BigInteger& right, bool subtract);
    /// Takes the first `length` limbs as the magnitude and checks the range.
    void Finish(int length, bool negative);

    /// The number of limbs in use, negated for a negative value.
    int m_size;
    /// The magnitude, lowest limb first. The spare limb takes a result that turns out too large.
    std::uint64_t m_limbs[MaxLimbs + 1];
};

} // namespace ruvenhall
