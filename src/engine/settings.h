#pragma once

#include "engine/geometry.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvenhall {

/// One element of a scene file. Each getter gives `fallback` for an absent attribute, and fails with the file
/// and line for one that is malformed.
class Settings {
public:
    /// Reads the XML resource at `path` with its includes and repeats worked in; nothing when there is none.
    static std::optional<Settings> Load(std::string_view path);

    bool Has(std::string_view key) const { return Look(key) != nullptr; }
    std::string_view Text(std::string_view key, std::string_view fallback = {}) const;
    /// Fails when the attribute is absent.
    std::string_view Required(std::string_view key) const;
    bool Flag(std::string_view key, bool fallback = false) const;
    int Int(std::string_view key, int fallback = 0) const;
    float Number(std::string_view key, float fallback = 0) const;
    /// "x y", or one number for both.
    Vec2 Pair(std::string_view key, Vec2 fallback = {0, 0}) const;
    /// "x y z", "x y" with the fallback's z, or one number for all three.
    Vec3 Triple(std::string_view key, Vec3 fallback = {0, 0, 0}) const;
    /// Four numbers, or one for all four.
    std::array<float, 4> Four(std::string_view key) const;
    /// "RRGGBB" or "RRGGBBAA".
    Color Colour(std::string_view key, Color fallback = {}) const;
    /// A point of a box from (0, 0), its bottom left, to (1, 1): "centre", "left", "top-right" and so on.
    Vec2 Corner(std::string_view key, Vec2 fallback = {0.5f, 0.5f}) const;
    /// The place of the attribute's word in `words`, whose first is the default.
    template <class Enum>
    Enum Choice(std::string_view key, std::initializer_list<std::string_view> words) const {
        return static_cast<Enum>(IndexOf(key, words));
    }

    /// What `T::Read` makes of this element, read once however often the template is used.
    template <class T>
    std::shared_ptr<const T> Shared() const {
        if (!m_shared)
            m_shared = std::make_shared<const T>(T::Read(*this));
        return std::static_pointer_cast<const T>(m_shared);
    }

    /// Fails for an attribute that no getter has asked for, which is how a misspelt one is caught.
    void CheckAllRead() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    std::string kind;
    std::string file;
    int line = 0;
    std::vector<Settings> children;

private:
    friend class SettingsReader;

    struct Attribute {
        std::string key, text;
        std::array<float, 4> numbers{};
        int numberCount = 0;
        mutable bool read = false;
    };

    const Attribute* Look(std::string_view key) const;
    const Attribute* Numbers(std::string_view key, std::initializer_list<int> counts) const;
    int IndexOf(std::string_view key, std::initializer_list<std::string_view> words) const;

    std::vector<Attribute> m_attributes;
    mutable std::shared_ptr<const void> m_shared;
};

/// Reads "RRGGBB" or "RRGGBBAA".
std::optional<Color> ParseColor(std::string_view hex);

} // namespace ruvenhall
