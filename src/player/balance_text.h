#pragma once

#include "foundation/big_integer.h"
#include "foundation/enums.h"

#include <string>
#include <string_view>

namespace ruvenhall {

/// An amount in unit-suffix notation with the device's decimal separator: "999", "1a", "25.4b".
std::string ShortBalanceText(const BigInteger& amount);

/// An amount as a save holds it: whole digits, or below eight characters also the unit-suffix form
/// ("1.5a"). Throws for text that is neither.
BigInteger ReadAmountText(std::string_view text);

/// An amount of a currency as every screen shows it. Gold is always short; the others keep all their digits
/// up to `Constant::LimitGoods`.
std::string BalanceText(GoodsType goods, const BigInteger& amount);

} // namespace ruvenhall
