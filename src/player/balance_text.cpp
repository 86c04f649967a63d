#include "player/balance_text.h"

#include "constants/constant.h"
#include "foundation/util.h"

#include <algorithm>

namespace ruvenhall {

std::string ShortBalanceText(const BigInteger& amount) {
    std::string text = Util::ParseString(amount);
    std::ranges::replace(text, '.', Util::DecimalSeparator());
    return text;
}

std::string BalanceText(GoodsType goods, const BigInteger& amount) {
    if (goods == GoodsType::Gold || amount > Constant::LimitGoods)
        return ShortBalanceText(amount);
    return amount.ToString();
}

} // namespace ruvenhall
