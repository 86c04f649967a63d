#pragma once

#include "engine/survey.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall {

class Label;

/// What a player would see at this moment, with objects named as scripts name them.
class Screen {
public:
    struct Shown {
        Object* object;
        /// The middle of the part of it that shows.
        Vec2 centre;
    };

    /// The matches of "Name", "Outer/Inner" or "Name@2", top to bottom and then left to right.
    std::vector<Shown> FindAll(std::string_view path) const;
    /// The first of them; it is an error when there is none.
    Shown Find(std::string_view path) const;
    /// The label on that object, or else the first that shows under it.
    const Label& FindLabel(std::string_view path) const;
    /// Where to tap it. It is an error when it is part of a button and something else would take the touch.
    Vec2 TapPoint(std::string_view path) const;
    /// Everything that a tap at its middle would reach.
    std::vector<Shown> Touchable() const;
    /// A line for each object that shows, under the one named or in the whole scene.
    std::vector<std::string> Tree(std::string_view path) const;

private:
    std::optional<Vec2> CentreOf(const Survey::Entry& entry) const;
    void Describe(const Object& object, int indent, std::vector<std::string>& lines) const;

    Survey m_survey;
};

} // namespace ruvenhall
