/*
 * Applies two independent tests to a nickname: one decodes it and checks its length and
 * characters, the other searches its raw bytes for given words. Neither calls the other, so a
 * caller that needs both rules must make both calls.
 */
#include "protocol/nickname.h"

#include "protocol/unicode.h"

#include <algorithm>
#include <utility>

namespace ruvenhall {

namespace {

// Counted in decoded characters, not bytes, so ten Hangul syllables fit although they take thirty
// bytes.
constexpr std::size_t LongestNickname = 10;

// Both ends of a range are included. No range holds a space or ASCII punctuation, and the Latin
// gaps leave out the signs at U+00D7 and U+00F7.
constexpr std::pair<char32_t, char32_t> AdmittedRanges[] = {
    {'0', '9'},       {'A', 'Z'},       {'a', 'z'},                         // ASCII
    {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00FC, 0x00FC}, {0x0100, 0x01FF}, // Latin
    {0x1E9E, 0x1E9E}, {0x1EA0, 0x1EF9},                                     // capital sharp s, Vietnamese
    {0x0400, 0x04FF}, {0x0590, 0x05FF}, {0x0900, 0x0970},                   // Cyrillic, Hebrew, Devanagari
    {0x0E01, 0x0E3A}, {0x0E40, 0x0E4F}, {0x1950, 0x196D}, {0x1970, 0x1974}, // Thai, Tai Le
    {0x3040, 0x30FF}, {0xAC00, 0xD7A3},                                     // kana, Hangul
    {0x2E80, 0x2EFF}, {0x31C0, 0x31EF},                                     // radicals, strokes
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF},                   // ideographs
};

bool IsAdmitted(char32_t character) {
    return std::ranges::any_of(AdmittedRanges, [character](const auto& range) {
        return character >= range.first && character <= range.second;
    });
}

} // namespace

bool IsWellFormedNickname(std::string_view nickname) {
    const auto characters = DecodeUtf8(nickname);
    return characters && characters->size() <= LongestNickname &&
           std::ranges::all_of(*characters, IsAdmitted);
}

// An empty word is found in every nickname, while an empty list matches none.
bool ContainsAnyWord(std::string_view nickname, std::span<const std::string> words) {
    return std::ranges::any_of(
        words, [nickname](const std::string& word) { return nickname.find(word) != std::string_view::npos; });
}

} // namespace ruvenhall
