#pragma once

#include <span>
#include <string>
#include <string_view>

// The rules for a ranking nickname, which the game and the server both apply.

namespace ruvenhall {

/// Whether it has at most ten characters, each a digit or a letter of a script that the ranking admits. The
/// empty name passes.
bool IsWellFormedNickname(std::string_view nickname);

/// Whether any of the words stands anywhere in the nickname, in the same letter case.
bool ContainsAnyWord(std::string_view nickname, std::span<const std::string> words);

} // namespace ruvenhall
