#pragma once

#include "foundation/big_integer.h"

namespace ruvenhall {

struct DBSkill;

/// What a skill is worth at a level, in single precision.
float SkillValue(const DBSkill& skill, int level);

/// Cuts toward zero, and stops at the ends of `int`.
int Truncate(float value);

/// Stops at the ends of `int`, so that a price which outgrows it does not wrap below zero.
int CapToInt(const BigInteger& value);

/// 100 plus a percent bonus, in whole percent. Balance rests on its single-precision steps.
BigInteger PercentFactor(float bonus);

/// A price under a discount: a `bonus` of 100 halves it. Never less than 1.
BigInteger Discounted(const BigInteger& price, float bonus);

} // namespace ruvenhall
