#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Plain work on texts. Nothing here depends on the device's locale.
namespace ruvenhall::Strings {

inline constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

std::string_view Trim(std::string_view text, std::string_view characters = WhiteSpace);

/// The pieces between the separators, empty ones included; there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The bytes as UTF-8 text, with the replacement character for every malformed sequence.
std::string MendUtf8(std::string bytes);

/// The number that the whole text spells, with an optional sign and white space around it; nothing for any
/// other text and for a number out of the type's range. The decimal point is ".".
std::optional<int> ToInt(std::string_view text);
std::optional<std::int64_t> ToInt64(std::string_view text);
std::optional<float> ToFloat(std::string_view text);
std::optional<double> ToDouble(std::string_view text);

/// The same, but they throw `std::invalid_argument` in place of giving nothing.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

} // namespace ruvenhall::Strings
