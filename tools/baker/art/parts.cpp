/*
 * Looks up SVG elements by id and writes them out again with their `{holes}` filled and their
 * references followed. PartLibrary indexes the files, Scope carries values and paint from parent
 * to child, and Composer walks an element with both. Where an attribute refers to another element,
 * Composer writes that one through the same walk, keeps the text among its definitions and puts a
 * new id in the reference. Definitions gather as elements are written, so Defs() has to be called
 * last.
 */
#include "baker/art/parts.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

namespace ruvenhall::baker {
namespace {

// Each element entered counts, be it a child or the target of a reference. Without a limit, a part
// that refers to itself would recurse for ever.
constexpr int DeepestNesting = 100;
constexpr std::string_view DataPrefix = "data-";

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// Whether `data-<name>` speaks to the baker, and so fills no hole unless it stands on a `<use>`.
bool IsReserved(std::string_view name) {
    return IsOneOf(name, {"unit", "icon", "clips", "hits", "effects", "size", "portrait", "bone", "pivot",
                          "border", "density"});
}

bool IsLink(std::string_view attribute) {
    return IsOneOf(attribute, {"href", "xlink:href"});
}

/// Whether an attribute is of no use in the finished SVG.
bool IsSpent(std::string_view attribute) {
    // The ids of the source have to go, because one part may be written several times; Instantiate
    // puts in a new one where it is needed.
    return attribute == "id" || attribute.starts_with(DataPrefix) || attribute.starts_with("xmlns");
}

std::string Escaped(std::string_view text) {
    std::string result;
    for (const char letter : text)
        if (letter == '&' || letter == '<' || letter == '"')
            result += fmt::format("&#{};", int(letter));
        else
            result += letter;
    return result;
}

// Every `opacity` costs the renderer a layer as large as the picture. On a shape that is only filled, or only
// stroked, the opacity of that paint looks the same and costs nothing.
std::string_view CheapestOpacity(pugi::xml_node node, const Scope& inside) {
    const bool isShape =
        IsOneOf(node.name(), {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"});
    // With both paints, the fill would show through where the stroke overlaps it, so the shape has
    // to fade as a whole. Paint also counts as unknown when a `fill-opacity` is set here or
    // further out, since a second one would repeat or override it.
    if (!isShape || inside.filled == inside.stroked || inside.paintIsUnknown)
        return "opacity";
    return inside.filled ? "fill-opacity" : "stroke-opacity";
}

} // namespace

PartLibrary::PartLibrary(const std::vector<fs::path>& files, const PartLibrary* shared) : m_shared(shared) {
    for (const fs::path& file : files) {
        // Every Part points to its source. A deque leaves its elements in place as it grows; a
        // vector would move them and break those pointers.
        const XmlSource& source = m_sources.emplace_back(file);
        Index({&source, source.Root()});
    }
}

void PartLibrary::Index(const Part& part) {
    if (const pugi::xml_attribute id = part.node.attribute("id"))
        m_parts[id.value()].push_back(part);
    for (const pugi::xml_node child : part.node.children())
        Index({part.source, child});
}

Part PartLibrary::Find(const std::string& id, const Part& user) const {
    const auto found = m_parts.find(id);
    // An id in these files hides the same id in the shared library. `user` is handed on, so that a
    // failure points at the element that asked.
    if (found == m_parts.end()) {
        if (m_shared == nullptr)
            user.Fail(fmt::format("nothing has the id \"{}\"", id));
        return m_shared->Find(id, user);
    }

    // A sprite may be named after the part that it shows.
    std::vector<Part> parts = found->second;
    // A direct child of the root counts as a sprite. If a symbol there and a group deeper down are
    // both called "sword", the group is returned; two groups of that name fail, and so do two
    // symbols alone.
    const auto isSprite = [](const Part& part) { return part.node.parent() == part.source->Root(); };
    if (!std::ranges::all_of(parts, isSprite))
        std::erase_if(parts, isSprite);
    if (parts.size() > 1)
        parts[1].Fail(
            fmt::format("the id \"{}\" is already taken at {}", id, parts[0].source->Place(parts[0].node)));
    return parts[0];
}

Scope Scope::Inside(const Part& part) const {
    if (depth > DeepestNesting)
        part.Fail("a part uses itself");

    Scope inside = *this;
    ++inside.depth;
    const bool isUse = std::string_view(part.node.name()) == "use";
    // Values come before paint, because the element's own fill and stroke may have holes that they
    // fill. They are themselves filled from the outer scope, so `data-tint="{tint}"` hands on the
    // outer value instead of referring to itself.
    for (const pugi::xml_attribute attribute : part.node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with(DataPrefix) && (isUse || !IsReserved(name.substr(DataPrefix.size()))))
            inside.values[std::string(name.substr(DataPrefix.size()))] = Fill(attribute.value(), part);
    }
    for (const pugi::xml_attribute attribute : part.node.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "fill" || name == "stroke")
            (name == "fill" ? inside.filled : inside.stroked) =
                inside.Fill(attribute.value(), part) != "none";
        else if (IsOneOf(name, {"style", "class", "fill-opacity", "stroke-opacity"}))
            inside.paintIsUnknown = true;
    }
    return inside;
}

std::string Scope::Fill(std::string_view text, const Part& part) const {
    const std::size_t open = text.find('{');
    if (open == std::string_view::npos)
        return std::string(text);

    // A default may hold holes of its own.
    std::size_t end = open + 1;
    // For `{c=red}`, `end` stops at 7, one past the closing brace, which leaves `c=red` as the
    // hole. A value goes in as it is, since Inside has already filled it; only a default and the
    // rest of the text are filled here.
    for (int level = 1; level > 0; ++end) {
        if (end == text.size())
            part.Fail(fmt::format("a hole in \"{}\" is not closed", text));
        level += int(text[end] == '{') - int(text[end] == '}');
    }
    const std::string_view hole = text.substr(open + 1, end - open - 2);
    const std::size_t equals = hole.find('=');
    const auto value = values.find(hole.substr(0, equals));
    // `{c=}` passes, with an empty default, while `{c}` fails without a value.
    if (value == values.end() && equals == std::string_view::npos)
        part.Fail(fmt::format("nothing fills the hole {{{}}}", hole));
    return std::string(text.substr(0, open)) +
           (value != values.end() ? value->second : Fill(hole.substr(equals + 1), part)) +
           Fill(text.substr(end), part);
}

std::string Scope::Attribute(const Part& part, const char* name) const {
    return Fill(part.node.attribute(name).value(), part);
}

std::string UsedId(const Part& use, const Scope& scope) {
    const std::string link = scope.Attribute(use, use.node.attribute("href") ? "href" : "xlink:href");
    return link.starts_with('#') ? link.substr(1) : link;
}

std::string Composer::Element(const Part& part, const Scope& scope) {
    if (part.node.type() != pugi::node_element)
        return Escaped(part.node.value());

    const Scope inside = scope.Inside(part);
    std::string text = fmt::format("<{}", part.node.name());
    for (const pugi::xml_attribute attribute : part.node.attributes()) {
        const std::string_view name = attribute.name();
        if (!IsSpent(name))
            text += Attribute(name == "opacity" ? CheapestOpacity(part.node, inside) : name,
                              inside.Fill(attribute.value(), part), part, inside);
    }
    text += '>';
    // Definitions are written only when something refers to them.
    for (const pugi::xml_node child : part.node.children())
        if (!IsOneOf(child.name(),
                     {"defs", "linearGradient", "radialGradient", "clipPath", "mask", "pattern"}))
            text += Element({part.source, child}, inside);
    return text + fmt::format("</{}>", part.node.name());
}

// The tag is left open for the caller to close. Links are dropped, since a `use` turns into a
// group round the part that it calls for. `opacity` keeps its name, because it fades the children
// together.
std::string Composer::GroupLike(const Part& part, const Scope& scope) {
    const Scope inside = scope.Inside(part);
    std::string text = "<g";
    for (const pugi::xml_attribute attribute : part.node.attributes()) {
        const std::string_view name = attribute.name();
        if (!IsSpent(name) && !IsLink(name))
            text += Attribute(name, inside.Fill(attribute.value(), part), part, inside);
    }
    return text + '>';
}

std::string Composer::Attribute(std::string_view name, std::string value, const Part& part,
                                const Scope& scope) {
    constexpr std::string_view Url = "url(#";
    if (IsLink(name) && value.size() > 1 && value[0] == '#')
        value = '#' + Instantiate(value.substr(1), part, scope);

    // `url(#glow)` becomes `url(#p0)`, and the search goes on from the new id. The depth is passed
    // along, so that a mask that refers to itself is still caught.
    for (std::size_t at = value.find(Url); at != std::string::npos; at = value.find(Url, at)) {
        at += Url.size();
        const std::size_t length = value.find(')', at) - at;
        // Masks and patterns do not inherit their user's paint.
        const Scope apart{.values = scope.values, .paintIsUnknown = true, .depth = scope.depth};
        value.replace(at, length, Instantiate(value.substr(at, length), part, apart));
    }
    return fmt::format(" {}=\"{}\"", name, Escaped(value));
}

std::string Composer::Instantiate(const std::string& id, const Part& user, const Scope& scope) {
    // One part comes out differently for different values, so each result gets an id of its own.
    std::string text = Element(m_library.Find(id, user), scope);
    // The key is the text before its id goes in, so equal results share one entry. Element has
    // already run, so whatever this part refers to is in the definitions before it, with lower
    // numbers.
    const auto [entry, isNew] = m_idsByText.try_emplace(text, fmt::format("p{}", m_idsByText.size()));
    if (isNew)
        m_defs += text.insert(text.find_first_of(" >"), fmt::format(" id=\"{}\"", entry->second));
    return entry->second;
}

} // namespace ruvenhall::baker
