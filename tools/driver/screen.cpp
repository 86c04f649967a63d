/*
 * Answers what shows on the screen and where, from a survey of the scene that each Screen holds.
 * FindAll resolves a path to visible objects, and Find, FindLabel and TapPoint build on it,
 * turning no match into an error. CentreOf decides whether and where an object shows, and the
 * survey's ColliderAt decides what a touch there would reach. The positions hold for the moment of
 * the survey, so a new Screen is needed after frames have passed.
 */
#include "driver/screen.h"

#include "engine/collider.h"
#include "engine/puppet.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ruvenhall {

namespace {

// An instance made from a template carries "(Clone)" after its name: "Coin" matches "Coin" and
// "Coin(Clone)" but not "CoinBar".
bool IsNamed(const Object& object, std::string_view name) {
    const std::string_view own = object.name;
    return own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()) == "(Clone)");
}

bool IsUnder(const Object& object, const Object& outer) {
    for (const Object* above = object.Parent(); above; above = above->Parent())
        if (above == &outer)
            return true;
    return false;
}

std::optional<Vec2> MiddleOfOwnBox(const Survey::Entry& entry) {
    const Collider* collider = entry.object->TryGet<Collider>();
    const Drawable* drawable = entry.object->GetDrawable();
    const Rect box = entry.placement.transform.Bounds(collider   ? collider->Box()
                                                      : drawable ? drawable->Box()
                                                                 : Rect{});
    // A picture that marks a place, as the tutorial's finger does, marks it even with its edge off the
    // screen.
    if (!collider && entry.placement.clip.Contains(box.Centre()))
        return box.Centre();
    // A button cut off by its list is tapped in the part that shows: a box from 0 to 100 clipped
    // at 60 has its centre at 30.
    const Rect shown = box.Intersection(entry.placement.clip);
    if (!shown.Empty())
        return shown.Centre();
    // A box without area has an empty intersection even in full view, so its centre decides.
    return entry.placement.clip.Contains(box.Centre()) ? std::optional(box.Centre()) : std::nullopt;
}

} // namespace

// The search goes depth first, so one visible descendant is enough to give a group a place; a
// child that the survey lacks is skipped with all beneath it.
std::optional<Vec2> Screen::CentreOf(const Survey::Entry& entry) const {
    if (const std::optional<Vec2> middle = MiddleOfOwnBox(entry))
        return middle;
    // A group whose own place is off the screen shows wherever its first child does.
    for (const Object* child : entry.object->Children())
        if (const Survey::Entry* childEntry = m_survey.Find(*child))
            if (const std::optional<Vec2> centre = CentreOf(*childEntry))
                return centre;
    return std::nullopt;
}

std::vector<Screen::Shown> Screen::FindAll(std::string_view path) const {
    const std::size_t slash = path.rfind('/');
    const bool nested = slash != std::string_view::npos;
    // The outer part is resolved first, with its own number: "Row@2/Buy" finds the visible Buy
    // objects under the second Row, at any depth.
    const std::vector<Shown> outers = nested ? FindAll(path.substr(0, slash)) : std::vector<Shown>();
    const std::string_view last = nested ? path.substr(slash + 1) : path;
    const std::size_t at = last.find('@');

    std::vector<Shown> matches;
    for (const Survey::Entry& entry : m_survey.Entries()) {
        if (!IsNamed(*entry.object, last.substr(0, at)))
            continue;
        const auto holds = [&](const Shown& outer) { return IsUnder(*entry.object, *outer.object); };
        if (const std::optional<Vec2> centre = CentreOf(entry);
            centre && (!nested || std::ranges::any_of(outers, holds)))
            matches.push_back({entry.object, *centre});
    }
    // Of two in the same place, the one in front comes first.
    std::ranges::reverse(matches);
    // Rounding puts 99.8 and 100.2 on one line, so that a tiny offset does not upset the order
    // from left to right; the stable sort keeps the reversed order for equal places.
    std::ranges::stable_sort(matches, {}, [](const Shown& shown) {
        return std::pair(std::round(shown.centre.y), std::round(shown.centre.x));
    });
    if (at == std::string_view::npos)
        return matches;

    // Numbers count from 1. Text that is no number reads as 0 and, like a number past the end,
    // finds nothing.
    const auto number = static_cast<std::size_t>(std::atoi(std::string(last.substr(at + 1)).c_str()));
    return number >= 1 && number <= matches.size() ? std::vector{matches[number - 1]} : std::vector<Shown>();
}

Screen::Shown Screen::Find(std::string_view path) const {
    const std::vector<Shown> matches = FindAll(path);
    if (matches.empty())
        throw std::runtime_error(fmt::format("\"{}\" is not shown", path));
    return matches.front();
}

const Label& Screen::FindLabel(std::string_view path) const {
    const Label* found = nullptr;
    // Labels missing from the survey are passed over, so hidden text is not read.
    Find(path).object->Visit([&](Object& object) {
        if (!found && m_survey.Find(object))
            found = object.TryGet<Label>();
    });
    if (!found)
        throw std::runtime_error(fmt::format("\"{}\" has no label", path));
    return *found;
}

Vec2 Screen::TapPoint(std::string_view path) const {
    const Shown shown = Find(path);
    const Collider* meant = shown.object->InParents<Collider>();
    const Collider* hit = m_survey.ColliderAt(shown.centre);
    // Something that only lies in a list stands for whichever button of the list is at its place.
    const bool marksPlace = meant && hit && meant->onCarry && IsUnder(hit->Owner(), meant->Owner());
    // Without a button of its own, or with nothing to hit, the object gives its centre unchecked.
    if (meant && hit && hit != meant && !marksPlace)
        throw std::runtime_error(
            fmt::format("\"{}\" would take the touch meant for \"{}\"", hit->Owner().name, path));
    return shown.centre;
}

std::vector<Screen::Shown> Screen::Touchable() const {
    std::vector<Shown> touchable;
    for (const Survey::Entry& entry : m_survey.Entries())
        if (const Collider* collider = entry.object->TryGet<Collider>())
            if (const std::optional<Vec2> centre = MiddleOfOwnBox(entry)) {
                // A backdrop's middle lies under its popup, so its corner is tried as well.
                const Rect box =
                    entry.placement.transform.Bounds(collider->Box()).Intersection(entry.placement.clip);
                // The first point that reaches the collider is kept, so an object is listed once,
                // and one covered at both points is left out.
                for (const Vec2 point : {*centre, box.min + 2.0f})
                    if (m_survey.ColliderAt(point) == collider) {
                        touchable.push_back({entry.object, point});
                        break;
                    }
            }
    return touchable;
}

std::vector<std::string> Screen::Tree(std::string_view path) const {
    std::vector<std::string> lines;
    if (!path.empty()) {
        Describe(*Find(path).object, 0, lines);
        return lines;
    }
    std::vector<const Object*> roots;
    // Climbing from the entries can lead to the same root many times, so the roots already
    // described are remembered.
    for (const Survey::Entry& entry : m_survey.Entries()) {
        const Object* root = entry.object;
        while (root->Parent())
            root = root->Parent();
        if (std::ranges::find(roots, root) == roots.end())
            Describe(*roots.emplace_back(root), 0, lines);
    }
    return lines;
}

void Screen::Describe(const Object& object, int indent, std::vector<std::string>& lines) const {
    const Survey::Entry* entry = m_survey.Find(object);
    if (const std::optional<Vec2> centre = entry ? CentreOf(*entry) : std::nullopt) {
        // The indent grows only below a line that is written, so children of a hidden object move
        // up to its level.
        std::string line =
            fmt::format("{:{}}{} ({:.0f}, {:.0f})", "", indent++ * 2, object.name, centre->x, centre->y);
        if (const Label* label = object.TryGet<Label>())
            line += fmt::format(" \"{}\"", label->PlainText());
        if (const Sprite* sprite = object.TryGet<Sprite>())
            line += fmt::format(" [{}]", sprite->SpriteName());
        if (const Puppet* puppet = object.TryGet<Puppet>())
            line += fmt::format(" <{}>", puppet->State());
        if (const Collider* collider = object.TryGet<Collider>(); collider && collider->Enabled())
            line += " touch";
        lines.push_back(std::move(line));
    }
    for (const Object* child : object.Children())
        Describe(*child, indent, lines);
}

} // namespace ruvenhall
