#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace ruvenhall {

/// The team level and the three currencies of a save, as four coloured lines; nothing for a damaged one.
std::optional<std::string> CloudSummary(std::span<const std::uint8_t> save);

} // namespace ruvenhall
