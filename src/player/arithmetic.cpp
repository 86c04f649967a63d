/*
 * Conversions between the tables' floats, `int` and `BigInteger` that hold at the ends of their
 * ranges.
 */
#include "player/arithmetic.h"

#include "foundation/db_records.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvenhall {

namespace {

using IntLimits = std::numeric_limits<int>;

} // namespace

float SkillValue(const DBSkill& skill, int level) {
    return skill.Value + skill.UpgradeValue * static_cast<float>(level);
}

int Truncate(float value) {
    // `double` holds both ends of `int` exactly; `float` would round the upper one up, out of
    // range.
    return static_cast<int>(std::clamp<double>(value, IntLimits::min(), IntLimits::max()));
}

int CapToInt(const BigInteger& value) {
    return std::clamp<BigInteger>(value, IntLimits::min(), IntLimits::max()).ToInt();
}

BigInteger PercentFactor(float bonus) {
    const float factor = std::floor((bonus / 100 + 1) * 100);
    // Beyond 63 bits the cast would be undefined, so larger factors go through decimal text.
    if (std::abs(factor) < 0x1p63f)
        return static_cast<std::int64_t>(factor);
    return BigInteger(fmt::format("{:.0f}", factor));
}

BigInteger Discounted(const BigInteger& price, float bonus) {
    // Multiplies first to keep precision: 50 at a bonus of 100 is 5000 / 200 = 25.
    const BigInteger discounted = price * 100 / PercentFactor(bonus);
    return discounted == 0 ? 1 : discounted;
}

} // namespace ruvenhall
