/*
 * Turns amounts into display text and reads saved ones back.
 */
#include "player/balance_text.h"

#include "constants/constant.h"
#include "foundation/string_tools.h"
#include "foundation/util.h"

#include <algorithm>

namespace ruvenhall {

std::string ShortBalanceText(const BigInteger& amount) {
    std::string text = Util::ParseString(amount);
    std::ranges::replace(text, '.', Util::DecimalSeparator());
    return text;
}

BigInteger ReadAmountText(std::string_view text) {
    // "1500" parses as a number and is read digit by digit; "1.5a" does not, and goes to the
    // suffix parser. Text over seven characters can only be digits.
    if (text.size() > 7 || Strings::ToInt64(text))
        return BigInteger(text);
    return Util::ParseBigInteger(text);
}

std::string BalanceText(GoodsType goods, const BigInteger& amount) {
    if (goods == GoodsType::Gold || amount > Constant::LimitGoods)
        return ShortBalanceText(amount);
    return amount.ToString();
}

} // namespace ruvenhall
