#include "player/balance_text.h"

#include "constants/constant.h"
#include "foundation/util.h"

namespace ruvenhall {

std::string ShortBalanceText(const BigInteger& amount) {
    std::string text = Util::ParseString(amount);
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return text;
    if (text[point + 1] == '0')
        text.erase(point, 2);
    else
        text[point] = Util::DecimalSeparator();
    return text;
}

std::string BalanceText(GoodsType goods, const BigInteger& amount) {
    if (goods == GoodsType::Gold || amount > Constant::LimitGoods)
        return ShortBalanceText(amount);
    return amount.ToString();
}

} // namespace ruvenhall
