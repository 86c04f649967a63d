/*
 * Checks how Util writes big numbers with letter suffixes, reads them back, and reads the numbers
 * of tables. Each test runs a list of pairs through one conversion and compares exactly; both ways
 * of reading throw on text they refuse. Writing and reading are not inverses: 22.2fd is written,
 * but refused when read.
 */
#include "foundation/util.h"

#include <gtest/gtest.h>

namespace ruvenhall {
namespace {

// Goes through text, since 10^78 fits no integer literal. Scaled(125, 80) is 125 and eighty zeros,
// the same as 12.5 * 10^81.
BigInteger Scaled(int digits, int zeros) {
    return BigInteger(std::to_string(digits) + std::string(zeros, '0'));
}

TEST(NumberNotation, WritesOneCutOffDecimalAndASuffix) {
    // Suffixes count powers of 1000, from a to z and on to aa: z is the 26th, so 10^78, and ba the
    // 53rd, so 10^159. The decimal is cut, never rounded, and left out when it is zero: 1999 gives
    // 1.9a, 1099 gives 1a. 2^1599 - 1 is about 22.2 * 10^480, and fd is the 160th suffix.
    const std::pair<BigInteger, const char*> cases[] = {{0, "0"},
                                                        {999, "999"},
                                                        {1000, "1a"},
                                                        {1099, "1a"},
                                                        {1999, "1.9a"},
                                                        {999'999, "999.9a"},
                                                        {1'050'000, "1b"},
                                                        {25'400'000, "25.4b"},
                                                        {Scaled(1, 78), "1z"},
                                                        {Scaled(1, 81), "1aa"},
                                                        {Scaled(1, 159), "1ba"},
                                                        {BigInteger(std::string(1599, '1'), 2), "22.2fd"},
                                                        {-5'000'000, "-5000000"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Util::ParseString(value), text);
    EXPECT_EQ(Util::digitparse.back(), "iz");
}

TEST(NumberNotation, ReadsSuffixesLeniently) {
    // The point is dropped and one decimal presumed, so 1.25a is 125 * 100 = 12500 and a bare 1.5
    // is 15.
    const std::pair<const char*, BigInteger> cases[] = {{"999", 999},
                                                        {"1a", 1000},
                                                        {"999.9a", 999'900},
                                                        {"100t", Scaled(1, 62)},
                                                        {"12.5aa", Scaled(125, 80)},
                                                        {"1.25a", 12'500},
                                                        {"1.5", 15},
                                                        {"-1.5a", 1500},
                                                        {"1.5A", 1500},
                                                        {"1.5b ", 1500}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Util::ParseBigInteger(text), value) << text;
    for (const char* text : {"", "a", "3000000000", "1fe", "22.2fd"})
        EXPECT_ANY_THROW(Util::ParseBigInteger(text)) << text;
}

TEST(NumberNotation, ReadsTableNumbers) {
    // The limit of 410 holds for the power that is left once the decimals are taken off: 1.5E+411
    // is 15 * 10^410 and passes, while 1E+411 throws.
    const std::pair<const char*, BigInteger> cases[] = {{" 7 ", 7},
                                                        {"-20", -20},
                                                        {"1.1091E+11", 110'910'000'000},
                                                        {"1.50E+1", 15},
                                                        {"-1.5E+3", -1500},
                                                        {"0.0001E+4", 1},
                                                        {"0E+5", 0},
                                                        {"1E+410", Scaled(1, 410)},
                                                        {"1.5E+411", Scaled(15, 410)},
                                                        {"15+3", 15'000},
                                                        {"2E+3+7", 2000},
                                                        {"1.23456789012345E+14", 123'456'789'012'345}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Util::ParseBigInteger(text, 10), value) << text;
    // 1.5E+0 would leave 15 * 10^-1, which is not whole, so it throws like a bare 1.5.
    for (const char* text : {"", "1.5", "1.5E+0", "1.5e+3", "1.5E-3", "1E+411", "1E+", "+5", "0.00001E+9",
                             "1000000000000000E+1", "1.5E+-2147483648"})
        EXPECT_ANY_THROW(Util::ParseBigInteger(text, 10)) << text;
}

} // namespace
} // namespace ruvenhall
