/*
 * Turns the attribute texts of one scene element into typed values. Getters go through Look, which
 * marks the attribute as read, and the numeric ones through Numbers, which also checks how many
 * numbers the text held. CheckAllRead relies on those marks, so it belongs after everything that
 * reads the element. Malformed attributes end in Fail, which throws with the file, line and
 * element kind.
 */
#include "engine/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace ruvenhall {

std::optional<Color> ParseColor(std::string_view hex) {
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // from_chars stops at the first character that is no hex digit, so the text is good only if it
    // stopped at the end: "12G456" stops after two.
    if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    if (hex.size() == 6)
        return Color::Rgb(bits);
    // With eight digits the low byte is alpha: FF000080 gives the colour FF0000 and alpha 128 /
    // 255, about 0.5.
    Color color = Color::Rgb(bits >> 8);
    color.a = (bits & 0xFF) / 255.0f;
    return color;
}

const Settings::Attribute* Settings::Look(std::string_view key) const {
    for (const Attribute& attribute : m_attributes)
        if (attribute.key == key) {
            // Has ends up here too, so merely asking whether an attribute exists counts as reading
            // it.
            attribute.read = true;
            return &attribute;
        }
    return nullptr;
}

const Settings::Attribute* Settings::Numbers(std::string_view key, std::initializer_list<int> counts) const {
    const Attribute* attribute = Look(key);
    // A text that is not one to four plain numbers has a numberCount of 0, which no getter's list
    // contains, so it fails here.
    if (attribute && std::ranges::find(counts, attribute->numberCount) == counts.end())
        Fail(
            fmt::format("{}=\"{}\" should be {} number(s)", key, attribute->text, fmt::join(counts, " or ")));
    return attribute;
}

std::string_view Settings::Text(std::string_view key, std::string_view fallback) const {
    const Attribute* attribute = Look(key);
    return attribute ? attribute->text : fallback;
}

std::string_view Settings::Required(std::string_view key) const {
    if (!Has(key))
        Fail(fmt::format("the attribute \"{}\" is missing", key));
    return Text(key);
}

bool Settings::Flag(std::string_view key, bool fallback) const {
    return Has(key) ? IndexOf(key, {"false", "true"}) == 1 : fallback;
}

int Settings::Int(std::string_view key, int fallback) const {
    const Attribute* attribute = Numbers(key, {1});
    // The cast drops the fraction, so "2.7" gives 2.
    return attribute ? static_cast<int>(attribute->numbers[0]) : fallback;
}

float Settings::Number(std::string_view key, float fallback) const {
    const Attribute* attribute = Numbers(key, {1});
    return attribute ? attribute->numbers[0] : fallback;
}

Vec2 Settings::Pair(std::string_view key, Vec2 fallback) const {
    const Attribute* attribute = Numbers(key, {1, 2});
    // The last number serves as y: it is the second of two, or the only one again.
    return attribute ? Vec2(attribute->numbers[0], attribute->numbers[attribute->numberCount - 1]) : fallback;
}

Vec3 Settings::Triple(std::string_view key, Vec3 fallback) const {
    const Attribute* attribute = Numbers(key, {1, 2, 3});
    if (!attribute)
        return fallback;
    const auto& numbers = attribute->numbers;
    if (attribute->numberCount == 1)
        return Vec3(numbers[0]);
    return {numbers[0], numbers[1], attribute->numberCount == 3 ? numbers[2] : fallback.z};
}

std::array<float, 4> Settings::Four(std::string_view key) const {
    std::array<float, 4> numbers{};
    if (const Attribute* attribute = Numbers(key, {1, 4})) {
        numbers = attribute->numbers;
        if (attribute->numberCount == 1)
            numbers.fill(attribute->numbers[0]);
    }
    return numbers;
}

Color Settings::Colour(std::string_view key, Color fallback) const {
    const Attribute* attribute = Look(key);
    if (!attribute)
        return fallback;
    const std::optional<Color> color = ParseColor(attribute->text);
    if (!color)
        Fail(fmt::format("{}=\"{}\" should be RRGGBB or RRGGBBAA", key, attribute->text));
    return *color;
}

Vec2 Settings::Corner(std::string_view key, Vec2 fallback) const {
    if (!Has(key))
        return fallback;
    const int index = IndexOf(key, {"bottom-left", "bottom", "bottom-right", "left", "centre", "right",
                                    "top-left", "top", "top-right"});
    // The words run in rows of three from the bottom: "top-left" is 6, so column 0 and row 2,
    // halved to (0, 1).
    return Vec2(index % 3, index / 3) * 0.5f;
}

int Settings::IndexOf(std::string_view key, std::initializer_list<std::string_view> words) const {
    // An absent attribute takes the first word and so gives 0.
    const std::string_view word = Text(key, *words.begin());
    const auto found = std::ranges::find(words, word);
    if (found == words.end())
        Fail(fmt::format("{}=\"{}\" should be one of {}", key, word, fmt::join(words, ", ")));
    return static_cast<int>(found - words.begin());
}

void Settings::CheckAllRead() const {
    for (const Attribute& attribute : m_attributes)
        if (!attribute.read)
            Fail(fmt::format("the attribute \"{}\" means nothing here", attribute.key));
}

void Settings::Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}:{}: <{}>: {}", file, line, kind, problem));
}

} // namespace ruvenhall
