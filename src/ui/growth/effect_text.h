#pragma once

#include <string>
#include <string_view>

namespace ruvenhall {

struct DBSkill;

/// The description of a skill with `value` in its place, such as "Squad attack +25%".
std::string EffectText(const DBSkill& skill, std::string_view value);

/// What an item with this skill does at a level.
std::string ItemEffectText(const DBSkill& skill, int level);

/// Up to seven digits without trailing zeros, with the device's decimal separator: "0.5", "12".
std::string PlainNumberText(float value);

} // namespace ruvenhall
