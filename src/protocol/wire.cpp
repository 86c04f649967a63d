/*
 * Implements both directions of the wire format as mirrored pairs, so a change to one side needs
 * the same change to the other. Numbers pass through Put and Take, and all reading ends in
 * TakeBytes, the one place that checks for missing bytes.
 */
#include "protocol/wire.h"

#include "protocol/unicode.h"

#include <algorithm>
#include <limits>

namespace ruvenhall {

// The lowest byte goes first, so 0x0102 in two bytes becomes 02 01. A negative number arrives
// sign-extended, and its low bytes are its usual two's complement form.
void MessageWriter::Put(std::uint64_t value, std::size_t size) {
    for (std::size_t place = 0; place < size; ++place)
        bytes.push_back(static_cast<std::uint8_t>(value >> 8 * place));
}

void MessageWriter::Serialize(const std::string& text) {
    // The count is in bytes, not characters.
    Serialize(static_cast<std::int32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void MessageWriter::Serialize(const std::vector<std::string>& texts) {
    // The count travels in 16 bits, so 65,535 texts are the most that fit; a larger count would be
    // cut and misread.
    if (texts.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("a list is too long for a message");
    Put(texts.size(), sizeof(std::uint16_t));
    for (const std::string& text : texts)
        Serialize(text);
}

std::span<const std::uint8_t> MessageReader::TakeBytes(std::size_t count) {
    if (count > m_rest.size())
        throw BadMessage("a message is cut short");
    // Nothing is copied: the result points into the caller's packet and is valid only as long as
    // that is.
    const auto taken = m_rest.first(count);
    m_rest = m_rest.subspan(count);
    return taken;
}

std::uint64_t MessageReader::Take(std::size_t size) {
    std::uint64_t value = 0;
    int shift = 0;
    // Each byte is widened to 64 bits before the shift, which reaches 56 for the last of eight.
    for (const std::uint64_t byte : TakeBytes(size)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

void MessageReader::Ticks(std::int64_t& ticks) {
    Deserialize(ticks);
    if (!DateTime::IsValid(ticks))
        throw BadMessage("a message holds a time outside the calendar");
}

void MessageReader::Deserialize(ErrorCode& code) {
    std::int32_t value = 0;
    Deserialize(value);
    code = static_cast<ErrorCode>(value);
}

void MessageReader::Deserialize(DateTime& time) {
    std::int64_t ticks = 0;
    Ticks(ticks);
    time = DateTime(ticks);
}

void MessageReader::Deserialize(std::string& text) {
    std::int32_t count = 0;
    Deserialize(count);
    // A negative count reads as an empty text. One that is too large throws here, before any
    // memory is taken for it.
    const auto letters = TakeBytes(std::max(count, 0));
    text.assign(letters.begin(), letters.end());
    if (!DecodeUtf8(text))
        throw BadMessage("a message holds a text that is not UTF-8");
}

void MessageReader::Deserialize(std::vector<std::string>& texts) {
    // The list grows only as its texts are found, whatever the count promises.
    texts.clear();
    for (std::uint64_t left = Take(sizeof(std::uint16_t)); left > 0; --left)
        Deserialize(texts.emplace_back());
}

} // namespace ruvenhall
