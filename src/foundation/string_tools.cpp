/*
 * Reads numbers from text, cuts and replaces text, and repairs broken UTF-8. All number readers go
 * through one template that accepts a text only as a whole; the `To` functions report a failure as
 * an empty optional, the `Parse` ones turn it into an exception. Trimming and splitting copy
 * nothing: their views last only as long as the caller's text.
 */
#include "foundation/string_tools.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace ruvenhall::Strings {
namespace {

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus, so one is removed here. Before a minus it stays, or
    // "+-5" would pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over, as in "12a", fails like a value out of range. The last test is for "inf" and
    // "nan", which `from_chars` accepts for floating-point types.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

struct Sequence {
    std::size_t length;
    bool wellFormed;
};

/// The character that `bytes` begins with, or as much of a character as is there.
Sequence FirstSequence(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // Bytes from 0x80 to 0xC1 and above 0xF4 cannot begin a character, so each is a broken
    // sequence of its own.
    if (lead < 0xC2 || lead > 0xF4)
        return {1, lead < 0x80};
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;

    // The second byte's narrower ranges rule out overlong forms, surrogates and what lies above U+10FFFF.
    int least = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    int most = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // The narrower range holds for the second byte only; the step resets it for the rest.
    for (std::size_t i = 1; i < length; ++i, least = 0x80, most = 0xBF) {
        // A missing byte reads as 0, which is below every range, so a character cut off at the end
        // counts as broken.
        const int next = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
        // Only the bytes that fitted are reported: E2 82 41 gives length 2, and the 41 is read
        // again as "A".
        if (next < least || next > most)
            return {i, false};
    }
    return {length, true};
}

} // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos;
         text.remove_prefix(at + 1))
        pieces.push_back(text.substr(0, at));
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text unchanged. Inserted text
    // is not searched again: "aaa" with "aa" to "b" becomes "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string MendUtf8(std::string bytes) {
    if (std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; }))
        return bytes;
    std::string text;
    for (std::string_view rest = bytes; !rest.empty();) {
        const Sequence sequence = FirstSequence(rest);
        text += sequence.wellFormed ? rest.substr(0, sequence.length) : "\uFFFD";
        // The length is at least 1 even for a broken sequence, so the loop always ends.
        rest.remove_prefix(sequence.length);
    }
    return text;
}

std::optional<int> ToInt(std::string_view text) {
    return ToNumber<int>(text);
}

std::optional<std::int64_t> ToInt64(std::string_view text) {
    return ToNumber<std::int64_t>(text);
}

std::optional<float> ToFloat(std::string_view text) {
    return ToNumber<float>(text);
}

std::optional<double> ToDouble(std::string_view text) {
    return ToNumber<double>(text);
}

int ParseInt(std::string_view text) {
    if (const auto number = ToInt(text))
        return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a 32-bit whole number.", text));
}

float ParseFloat(std::string_view text) {
    if (const auto number = ToFloat(text))
        return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number.", text));
}

} // namespace ruvenhall::Strings
