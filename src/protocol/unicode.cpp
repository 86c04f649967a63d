/*
 * Decodes strict UTF-8 one character at a time, giving up the whole text at the first malformed
 * one.
 */
#include "protocol/unicode.h"

#include "widgets/utf8.h"

#include <array>
#include <bit>

namespace ruvenhall {

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    // The first character that needs each length; a longer form of a smaller one is not well-formed.
    constexpr std::array<char32_t, 5> firstOfLength{0, 0, 0x80, 0x800, 0x10000};

    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading one bits tell the kind of byte: none for ASCII, one for a continuation byte,
        // which cannot start a character, and two to four for the length of the sequence.
        const std::size_t marks = std::countl_one(lead);
        const std::size_t length = Utf8::Next(text, 0);
        if (marks == 1 || marks > 4 || length != (marks == 0 ? 1 : marks))
            return std::nullopt;

        // The mask drops the length bits. For E2 82 AC it is 0x0F, leaving 2; the next bytes make
        // that 0x82 and then 0x20AC.
        char32_t character = lead & (0x7FU >> marks);
        for (const char byte : text.substr(1, length - 1))
            character = character << 6 | (byte & 0x3F);
        const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
        if (character < firstOfLength[length] || character > 0x10FFFF || isSurrogate)
            return std::nullopt;
        characters += character;
        text.remove_prefix(length);
    }
    return characters;
}

} // namespace ruvenhall
