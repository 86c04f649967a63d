#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ruvenhall {

/// The characters of a text from outside; nothing unless it is well-formed UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

} // namespace ruvenhall
