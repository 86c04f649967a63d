/*
 * Converts big numbers between full digits and two short notations: a suffix per power of a
 * thousand, as in "12.3a", and an exponent behind a plus sign, as in "1.5E+3". Writing and reading
 * of suffixes share one table, so both agree on what a suffix stands for. Writing keeps at most
 * one decimal digit, so reading such a text back can give a smaller number.
 */
#include "constants/constant.h"
#include "foundation/string_tools.h"
#include "foundation/util.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace ruvenhall::Util {
namespace {

constexpr std::size_t LetterCount = 26;

/// Two letters for every suffix. The first of them is a stand-in while the suffixes have only one.
constexpr auto SuffixLetters = [] {
    // Row 27 has 27 / 26 = 1 and 27 % 26 = 1, which gives "ab".
    std::array<std::array<char, 2>, digitparse.size()> letters{};
    for (std::size_t i = 0; i < letters.size(); ++i)
        letters[i] = {static_cast<char>('a' - 1 + i / LetterCount), static_cast<char>('a' + i % LetterCount)};
    return letters;
}();

/// Writes "1.5" and "3" out as "1500".
std::string ExpandENotation(std::string_view mantissaText, std::string_view exponentText) {
    const std::optional<double> mantissa = Strings::ToDouble(Strings::ReplaceAll(mantissaText, "E", ""));
    // This form drops needless zeros, and takes an exponent just where a mantissa is too small or too large.
    std::string digits = fmt::format("{:.15g}", mantissa.value_or(0));
    if (!mantissa || digits.find('e') != std::string::npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not a mantissa.", mantissaText));

    std::int64_t zeros = Strings::ParseInt(exponentText);
    // For "1.5" and "3" the point goes, its one decimal uses up one of the three zeros, and "15"
    // gets the other two.
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        zeros -= static_cast<std::int64_t>(digits.size() - point);
    }
    // A negative count means that decimals are left over, as with "1.25" and "1", so the value is
    // not whole.
    if (zeros < 0 || zeros > std::ssize(Constant::ZeroArray))
        throw std::out_of_range(
            fmt::format("The exponent of {}+{} is out of range.", mantissaText, exponentText));
    if (zeros > 0)
        digits += Constant::ZeroArray[zeros - 1];
    return digits;
}

} // namespace

// The entries are views into `SuffixLetters`, which must therefore live as long as this table.
constinit const std::array<std::string_view, 260> digitparse = [] {
    std::array<std::string_view, SuffixLetters.size()> suffixes;
    for (std::size_t i = 0; i < suffixes.size(); ++i)
        suffixes[i] = std::string_view(SuffixLetters[i].data(), 2).substr(i < LetterCount ? 1 : 0);
    return suffixes;
}();

// Negative numbers stay plain, like all below 1000. For 12345, `thousands` is (5 - 1) / 3 = 1, so
// "12" stays, the next digit is 3 and the result is "12.3a". Lower digits are cut, not rounded.
std::string ParseString(const BigInteger& bigint) {
    std::string text = bigint.ToString();
    if (bigint < 1000)
        return text;
    const std::size_t thousands = (text.size() - 1) / 3;
    const char decimal = text[text.size() - 3 * thousands];
    text.resize(text.size() - 3 * thousands);
    if (decimal != '0')
        text += {'.', decimal};
    return text.append(digitparse[thousands - 1]);
}

BigInteger ParseBigInteger(std::string_view value) {
    std::string digits;
    std::string suffix;
    for (const char character : value) {
        if (character >= '0' && character <= '9')
            digits += character;
        else if (character != '.' && character != '-')
            suffix += character;
    }
    const int number = Strings::ParseInt(digits);
    if (suffix.empty())
        return number;

    const auto known = std::ranges::find(digitparse, suffix);
    // A suffix that is not in the table counts as the first one, a thousand.
    const std::size_t thousands = known == digitparse.end() ? 1 : known - digitparse.begin() + 1;
    const BigInteger product = BigInteger("1" + std::string(3 * thousands, '0')) * number;
    // The point was dropped from the digits, so "1.5a" became 15 * 1000, and the division restores
    // 1500. This fits exactly one decimal digit, as `ParseString` writes it.
    return value.find('.') == std::string_view::npos ? product : product / 10;
}

BigInteger ParseBigInteger(std::string_view value, int radix) {
    if (value.find('+') == std::string_view::npos)
        return BigInteger(value, radix);
    const auto pieces = Strings::Split(value, '+');
    return BigInteger(ExpandENotation(pieces[0], pieces[1]), radix);
}

} // namespace ruvenhall::Util
