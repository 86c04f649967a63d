/*
 * Builds the table of zero strings at compile time, each entry a view of the front of one shared
 * buffer, so nothing is allocated.
 */
#include "constants/constant.h"

namespace ruvenhall::Constant {
namespace {

constexpr auto Zeros = [] {
    std::array<char, ZeroArray.size()> zeros{};
    zeros.fill('0');
    return zeros;
}();

} // namespace

constinit const std::array<std::string_view, 410> ZeroArray = [] {
    std::array<std::string_view, Zeros.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = {Zeros.data(), i + 1};
    return texts;
}();

} // namespace ruvenhall::Constant
