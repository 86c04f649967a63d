#pragma once

#include <cstddef>
#include <string_view>

namespace ruvenhall::Utf8 {

constexpr bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The byte at which the character after the one at `offset` begins.
constexpr std::size_t Next(std::string_view text, std::size_t offset) {
    do
        ++offset;
    while (offset < text.size() && IsContinuation(text[offset]));
    return offset;
}

constexpr std::size_t Count(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text)
        count += IsContinuation(byte) ? 0 : 1;
    return count;
}

/// The first `count` characters.
constexpr std::string_view Prefix(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count)
        end = Next(text, end);
    return text.substr(0, end);
}

} // namespace ruvenhall::Utf8
