#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace ruvenhall {

/// For a country's two-letter code in capitals. Greece has two.
constexpr bool IsInEuropeanUnion(std::string_view country) {
    constexpr std::array members{"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "EL", "ES",
                                 "FI", "FR", "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV",
                                 "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};
    return std::ranges::find(members, country) != members.end();
}

} // namespace ruvenhall
