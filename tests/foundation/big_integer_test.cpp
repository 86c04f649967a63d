/*
 * Checks the fixed-width `BigInteger` against GMP, whose integers have no limit, and then its
 * exact range and its conversions. Random pairs of operands go through five operations in both
 * libraries; where GMP's result does not fit, ours must throw. The other tests pin the edges by
 * hand, where random values would hardly ever land.
 */
#include "foundation/big_integer.h"

#include "constants/random_source.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <span>
#include <stdexcept>

namespace ruvenhall {
namespace {

// Parses a one and that many zeros as binary, so 3 gives "1000", which is 8.
BigInteger PowerOfTwo(int exponent) {
    return BigInteger("1" + std::string(exponent, '0'), 2);
}

/// Runs of equal bits make the long carries and borrows that uniform digits almost never do.
std::string RandomHex(RandomSource& random) {
    std::string text = random.Next(0, 2) ? "-" : "";
    // A quarter of the numbers are short, so that operands of very different lengths meet. The
    // longest has 399 digits, or 1596 bits, so each operand itself fits and only results overflow.
    const int length = random.Next(0, 4) == 0 ? random.Next(1, 20) : random.Next(1, 400);
    for (int left = length; left > 0;) {
        const int run = std::min(left, random.Next(1, 24));
        // 0 and f stand twice in the list to make runs of clear and set bits more common.
        text.append(run, "0f0f18a"[random.Next(0, 7)]);
        left -= run;
    }
    return text;
}

TEST(BigInteger, AgreesWithUnboundedArithmeticOrOverflows) {
    // GMP's tdiv functions round towards zero, as C++ division does. The two dividing entries must
    // stay last, because they are cut off when the divisor is zero, on which GMP would abort.
    const struct {
        std::function<BigInteger(const BigInteger&, const BigInteger&)> ours;
        void (*reference)(mpz_ptr, mpz_srcptr, mpz_srcptr);
    } operations[] = {{std::plus(), mpz_add},
                      {std::minus(), mpz_sub},
                      {std::multiplies(), mpz_mul},
                      {std::divides(), mpz_tdiv_q},
                      {std::modulus(), mpz_tdiv_r}};

    RandomSource random(1);
    mpz_t left, right, expected;
    mpz_inits(left, right, expected, nullptr);
    for (int round = 0; round < 3000; ++round) {
        const std::string leftText = RandomHex(random);
        // Every twentieth round uses equal operands, which chance would hardly give: the
        // difference is zero and the quotient one.
        const std::string rightText = round % 20 == 0 ? leftText : RandomHex(random);
        SCOPED_TRACE(leftText + " and " + rightText);
        mpz_set_str(left, leftText.c_str(), 16);
        mpz_set_str(right, rightText.c_str(), 16);
        const BigInteger a(leftText, 16);
        const BigInteger b(rightText, 16);
        EXPECT_EQ(a <=> b, mpz_cmp(left, right) <=> 0);
        // The last two divide.
        for (const auto& operation : std::span(operations).first(b == 0 ? 3 : 5)) {
            operation.reference(expected, left, right);
            // 1599 bits need fewer than 500 decimal digits, so the buffer is ample for whatever is
            // printed.
            char digits[1000];
            if (mpz_sizeinbase(expected, 2) > 1599)
                EXPECT_THROW(operation.ours(a, b), std::overflow_error);
            else
                EXPECT_EQ(operation.ours(a, b).ToString(), mpz_get_str(digits, 10, expected));
        }
    }
    mpz_clears(left, right, expected, nullptr);
}

TEST(BigInteger, RangeIsThatOfFiftySignedWords) {
    const BigInteger half = PowerOfTwo(1598);
    // In this order the sum stays in range: 2^1598 - 1 + 2^1598 is 2^1599 - 1, whereas adding the
    // halves first would already overflow.
    const BigInteger highest = half - 1 + half;
    const BigInteger lowest = -highest - 1;
    EXPECT_EQ(BigInteger(highest.ToString()), highest);
    EXPECT_EQ(BigInteger(lowest.ToString()), half * -2);

    EXPECT_THROW(highest + 1, std::overflow_error);
    EXPECT_THROW(lowest - 1, std::overflow_error);
    EXPECT_THROW(lowest + lowest, std::overflow_error);
    // The range reaches one further down than up, so the lowest value has no positive counterpart.
    // Dividing it by -1 fails for the same reason.
    EXPECT_THROW(-lowest, std::overflow_error);
    EXPECT_THROW(lowest / -1, std::overflow_error);
    EXPECT_THROW(PowerOfTwo(1599), std::overflow_error);
    EXPECT_THROW(BigInteger(std::string(5000, '9')), std::overflow_error);

    BigInteger gold = highest;
    EXPECT_THROW(gold *= 2, std::overflow_error);
    // A failed operation leaves its left side as it was.
    EXPECT_EQ(gold, highest);
    EXPECT_THROW(gold / 0, std::domain_error);
    EXPECT_THROW(gold % 0, std::domain_error);
}

TEST(BigInteger, ConvertsFromTextAndMachineIntegers) {
    EXPECT_EQ(BigInteger(" -0020\t"), -20);
    EXPECT_EQ(BigInteger("-0") - BigInteger(), 0);
    // Spaces around a number and leading zeros are accepted, but no plus sign, separator, fraction
    // or inner space.
    for (const char* text : {"", " ", "-", "+5", "1.5", "1,000", "1 0", "12a", "--1"})
        EXPECT_THROW(BigInteger{text}, std::invalid_argument) << text;

    constexpr auto Least = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(BigInteger(Least).ToInt64(), Least);
    EXPECT_EQ(BigInteger(~std::uint64_t{0}).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger(-2147483648).ToInt(), -2147483648);
    // The least 64-bit value negated is 2^63, one more than the type can hold.
    EXPECT_THROW((-BigInteger(Least)).ToInt64(), std::overflow_error);
    EXPECT_THROW(BigInteger(2147483648).ToInt(), std::overflow_error);
}

} // namespace
} // namespace ruvenhall
