/*
 * Does signed arithmetic on a sign and a magnitude of 64-bit limbs, leaving the limb work to GMP's
 * mpn functions, which know neither sign nor range. The operators therefore choose operand order
 * and sign themselves, write a raw magnitude into a fresh result and pass it to Finish, which
 * trims it and checks the range. Comparison and division rely on that trimming: the top limb in
 * use is never zero, and zero has length 0.
 */
#include "foundation/big_integer.h"

#include "foundation/string_tools.h"

#include <gmp.h>

#include <limits>
#include <ostream>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace ruvenhall {
namespace {

static_assert(std::is_same_v<mp_limb_t, std::uint64_t>, "GMP works directly on BigInteger's limbs");

constexpr std::uint64_t SignBit = std::uint64_t{1} << 63;

[[noreturn]] void ThrowOverflow() {
    throw std::overflow_error("The number is beyond the range of BigInteger.");
}

[[noreturn]] void ThrowInvalidText() {
    throw std::invalid_argument("Invalid string in constructor.");
}

[[noreturn]] void ThrowDivisionByZero() {
    throw std::domain_error("A BigInteger was divided by zero.");
}

int DigitValue(char digit, int radix) {
    // Starting at the radix makes a character that is no digit fail the same check as a digit that
    // is too large, such as 'f' (15) in radix 10.
    int value = radix;
    if (digit >= '0' && digit <= '9')
        value = digit - '0';
    else if (digit >= 'a' && digit <= 'z')
        value = digit - 'a' + 10;
    else if (digit >= 'A' && digit <= 'Z')
        value = digit - 'A' + 10;
    if (value >= radix)
        ThrowInvalidText();
    return value;
}

} // namespace

inline void BigInteger::Finish(int length, bool negative) {
    // Zero ends with length 0, so "-0" and "0" are the same value.
    while (length > 0 && m_limbs[length - 1] == 0)
        --length;
    if (length >= MaxLimbs) [[unlikely]] {
        const std::uint64_t top = m_limbs[MaxLimbs - 1];
        // With 25 limbs the top bit must be clear, except for -2^1599, whose top limb is SignBit
        // above zeros.
        const bool lowest = negative && top == SignBit && mpn_zero_p(m_limbs, MaxLimbs - 1);
        if (length > MaxLimbs || (top >= SignBit && !lowest))
            ThrowOverflow();
    }
    m_size = negative ? -length : length;
}

BigInteger::BigInteger(std::string_view text, int radix) : BigInteger() {
    text = Strings::Trim(text);
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    if (text.empty() || radix < 2 || radix > 36)
        ThrowInvalidText();

    // As many digits as one limb holds are taken at a time.
    const std::uint64_t fullScale = std::numeric_limits<std::uint64_t>::max() / radix;
    int length = 1;
    for (auto next = text.begin(); next != text.end();) {
        std::uint64_t digits = 0;
        std::uint64_t scale = 1;
        // In radix 10 a round takes up to 19 digits: 10^18 is still within fullScale, about 1.84 *
        // 10^18, and the resulting 10^19 fits a limb.
        for (; next != text.end() && scale <= fullScale; ++next, scale *= radix)
            digits = digits * radix + DigitValue(*next, radix);
        // Shifts the number up by the digits just read and adds them; what runs over becomes a new
        // top limb.
        std::uint64_t carry = mpn_mul_1(m_limbs, m_limbs, length, scale);
        carry += mpn_add_1(m_limbs, m_limbs, length, digits);
        if (carry == 0)
            continue;
        if (length == MaxLimbs)
            ThrowOverflow();
        m_limbs[length++] = carry;
    }
    Finish(length, negative);
}

std::string BigInteger::ToString() const {
    // A limb has at most 20 digits; the sign and the terminator come on top.
    char text[MaxLimbs * 20 + 2];
    mpz_t view;
    // The view borrows the limbs and takes its sign from m_size, so it must not be cleared.
    return mpz_get_str(text, 10, mpz_roinit_n(view, m_limbs, m_size));
}

int BigInteger::ToInt() const {
    const std::int64_t value = ToInt64();
    if (!std::in_range<int>(value))
        throw std::overflow_error("The number does not fit 32 bits.");
    return static_cast<int>(value);
}

std::int64_t BigInteger::ToInt64() const {
    if (m_size == 0)
        return 0;
    // The negative side reaches one further: -2^63 has the magnitude SignBit, and negating that as
    // unsigned keeps the same bits.
    if (Length() > 1 || m_limbs[0] > (m_size < 0 ? SignBit : SignBit - 1))
        throw std::overflow_error("The number does not fit 64 bits.");
    return static_cast<std::int64_t>(m_size < 0 ? 0 - m_limbs[0] : m_limbs[0]);
}

BigInteger BigInteger::operator-() const {
    BigInteger result = *this;
    // The range check matters here too, as -2^1599 has no positive counterpart.
    result.Finish(Length(), m_size > 0);
    return result;
}

// Subtracting flips the sign of `right`. Equal signs add the magnitudes; different ones take the
// smaller from the larger, so no borrow remains. For 3 - 5, the larger is 5 with its sign flipped,
// and 5 - 3 gives -2.
BigInteger BigInteger::Sum(const BigInteger& left, const BigInteger& right, bool subtract) {
    const bool leftNegative = left.m_size < 0;
    const bool rightNegative = (right.m_size < 0) != subtract;
    const bool leftLarger = left.Length() != right.Length()
                                ? left.Length() > right.Length()
                                : mpn_cmp(left.m_limbs, right.m_limbs, left.Length()) >= 0;
    const BigInteger& larger = leftLarger ? left : right;
    const BigInteger& smaller = leftLarger ? right : left;

    BigInteger result;
    const int length = larger.Length();
    // The carry goes into the limb above, which is the spare one when the larger operand has 25.
    result.m_limbs[length] = (leftNegative == rightNegative ? mpn_add : mpn_sub)(
        result.m_limbs, larger.m_limbs, length, smaller.m_limbs, smaller.Length());
    result.Finish(length + 1, leftLarger ? leftNegative : rightNegative);
    return result;
}

BigInteger operator+(const BigInteger& left, const BigInteger& right) {
    return BigInteger::Sum(left, right, false);
}

BigInteger operator-(const BigInteger& left, const BigInteger& right) {
    return BigInteger::Sum(left, right, true);
}

BigInteger operator*(const BigInteger& left, const BigInteger& right) {
    const bool leftLonger = left.Length() >= right.Length();
    const BigInteger& longer = leftLonger ? left : right;
    const BigInteger& shorter = leftLonger ? right : left;

    BigInteger result;
    if (shorter.m_size == 0)
        return result;
    const int length = longer.Length() + shorter.Length();
    // A product may need one limb less than the factors have together, so 26 can still fit, but 27
    // cannot.
    if (length > BigInteger::MaxLimbs + 1)
        ThrowOverflow();
    if (shorter.Length() == 1)
        result.m_limbs[length - 1] =
            mpn_mul_1(result.m_limbs, longer.m_limbs, length - 1, shorter.m_limbs[0]);
    else
        mpn_mul(result.m_limbs, longer.m_limbs, longer.Length(), shorter.m_limbs, shorter.Length());
    result.Finish(length, (left.m_size < 0) != (right.m_size < 0));
    return result;
}

BigInteger operator/(const BigInteger& left, const BigInteger& right) {
    if (right.m_size == 0)
        ThrowDivisionByZero();
    BigInteger quotient;
    // The quotient is 0 here, and mpn_tdiv_qr needs a dividend at least as long as the divisor.
    if (left.Length() < right.Length())
        return quotient;
    std::uint64_t remainder[BigInteger::MaxLimbs];
    mpn_tdiv_qr(quotient.m_limbs, remainder, 0, left.m_limbs, left.Length(), right.m_limbs, right.Length());
    quotient.Finish(left.Length() - right.Length() + 1, (left.m_size < 0) != (right.m_size < 0));
    return quotient;
}

BigInteger operator%(const BigInteger& left, const BigInteger& right) {
    if (right.m_size == 0)
        ThrowDivisionByZero();
    if (left.Length() < right.Length())
        return left;
    BigInteger remainder;
    std::uint64_t quotient[BigInteger::MaxLimbs];
    mpn_tdiv_qr(quotient, remainder.m_limbs, 0, left.m_limbs, left.Length(), right.m_limbs, right.Length());
    // The sign follows the dividend, so -7 % 2 is -1 and agrees with -7 / 2 = -3.
    remainder.Finish(right.Length(), left.m_size < 0);
    return remainder;
}

std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right) {
    // Signed lengths order values of different size or sign; for equal ones the limbs decide, in
    // reverse when negative.
    if (left.m_size != right.m_size)
        return left.m_size <=> right.m_size;
    const int order = mpn_cmp(left.m_limbs, right.m_limbs, left.Length());
    return left.m_size < 0 ? 0 <=> order : order <=> 0;
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& value) {
    return stream << value.ToString();
}

} // namespace ruvenhall
