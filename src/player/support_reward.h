#pragma once

#include "foundation/enums.h"

#include <optional>

namespace ruvenhall {

struct GoodsAmount {
    GoodsType goods;
    int amount;
};

/// What a reward code from 101 to 311 stands for; nothing for a code that is no plain amount.
std::optional<GoodsAmount> AmountOfRewardCode(int code);

/// Pays the reward that player support has sent under `code`, and marks the state dirty. A code that stands
/// for no reward pays nothing.
void GrantSupportReward(int code);

} // namespace ruvenhall
