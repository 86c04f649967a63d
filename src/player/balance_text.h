#pragma once

#include "foundation/big_integer.h"
#include "foundation/enums.h"

#include <string>

namespace ruvenhall {

/// An amount in unit-suffix notation with the device's decimal separator: "999", "1a", "25.4b".
std::string ShortBalanceText(const BigInteger& amount);

/// An amount of a currency as every screen shows it. Gold is always short; the others keep all their digits
/// up to `Constant::LimitGoods`.
std::string BalanceText(GoodsType goods, const BigInteger& amount);

} // namespace ruvenhall
