// Feeds the bytes to the number notation: read as a short amount, as a table's number, and as the digits of
// an amount to write short and read back. A text that cannot be read is refused with an error, and a short
// text reads back as its amount with everything below the shown decimal cut off.

#include "fuzz_game.h"

#include "foundation/util.h"

#include <stdexcept>

using namespace ruvenhall;

namespace {

void CheckShortForm(const BigInteger& amount) {
    const std::string shown = Util::ParseString(amount);
    if (amount < 1000) {
        if (shown != amount.ToString())
            Fuzz::Fail("a small amount is not shown in plain digits");
        return;
    }
    const std::size_t digits = shown.find_first_not_of("0123456789.");
    const std::string suffix = shown.substr(digits);
    if (digits == 0 || digits > 5 || suffix.empty() || suffix.size() > 2)
        Fuzz::Fail("an amount is shown as " + shown);

    BigInteger read;
    try {
        read = Util::ParseBigInteger(shown);
    } catch (const std::overflow_error&) {
        // Only the top suffixes leave no room for the digits before the point is taken off.
        if (shown.size() < 3 || suffix < "fa")
            Fuzz::Fail(shown + " does not read back");
        return;
    }
    const BigInteger unit = Util::ParseBigInteger("1" + suffix);
    if (read > amount || (amount - read) * 10 >= unit)
        Fuzz::Fail(shown + " reads back as " + read.ToString() + " for " + amount.ToString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    try {
        if (Util::ParseBigInteger(text) < 0)
            Fuzz::Fail("a short amount reads as negative");
    } catch (const std::exception&) {
    }

    try {
        CheckShortForm(Util::ParseBigInteger(text, 10));
    } catch (const std::exception&) {
    }

    std::string digits = size % 2 ? "-" : "";
    for (const char letter : text)
        if (letter >= '0' && letter <= '9')
            digits += letter;
    if (digits.find_first_of("0123456789") == std::string::npos)
        return 0;
    std::optional<BigInteger> amount;
    try {
        amount = BigInteger(digits);
    } catch (const std::overflow_error&) {
        // Beyond the range of an amount.
    }
    if (amount)
        CheckShortForm(*amount);
    return 0;
}
