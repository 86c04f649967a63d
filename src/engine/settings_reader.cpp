/*
 * Builds a Settings tree from an XML file, resolving holes, includes, slots and repeats on the
 * way. Load opens the root file, and Expand walks its nodes depth first, filling an element's
 * attributes before it acts on the element's kind. Each include gets a SettingsReader of its own,
 * whose elements are spliced in where the Include stood. Open must succeed before Read, which
 * works on the parsed document and the line table.
 */
#include "engine/resources.h"
#include "engine/settings.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace ruvenhall {

/// Turns one XML file into Settings, filling its {holes} and expanding <Include>, <Slot> and <Repeat>.
class SettingsReader {
public:
    using Holes = std::map<std::string, std::string, std::less<>>;

    SettingsReader(std::string_view path, int nesting)
        : m_file(fmt::format("{}.xml", path)), m_nesting(nesting) {}

    bool Open(std::string_view path) {
        std::ifstream stream(Resources::FileOf(path, ".xml"), std::ios::binary);
        if (!stream)
            return false;
        const std::string text = (std::ostringstream() << stream.rdbuf()).str();
        // Offsets of the line feeds, in rising order, which the binary search in LineAt needs.
        // They are gathered before parsing so that a parse error can be given its line.
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            m_lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
        if (const pugi::xml_parse_result result = m_document.load_buffer(text.data(), text.size()); !result)
            throw std::runtime_error(
                fmt::format("{}:{}: {}", m_file, LineAt(result.offset), result.description()));
        return true;
    }

    /// The root element; or its children, when it is a <Pieces> that only holds them together.
    std::vector<Settings> Read(const Holes& holes, std::vector<Settings> slot) {
        m_slot = std::move(slot);
        std::vector<Settings> elements;
        Expand(m_document.document_element(), holes, elements);
        return elements;
    }

private:
    static constexpr int DeepestNesting = 16;

    int LineAt(std::ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::ranges::lower_bound(m_lineEnds, offset) - m_lineEnds.begin());
    }

    static std::string Filled(std::string_view text, const Holes& holes, const Settings& element) {
        std::string filled;
        for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
            const std::size_t close = text.find('}', open);
            if (close == std::string_view::npos)
                break;
            const std::string_view hole = text.substr(open + 1, close - open - 1);
            const std::size_t equals = hole.find('=');
            // Without an equals sign, substr takes the whole hole as the name. With nothing given
            // for n, "a{n=3}b" becomes "a3b".
            const auto given = holes.find(hole.substr(0, equals));
            if (given == holes.end() && equals == std::string_view::npos)
                element.Fail(fmt::format("nothing fills {{{}}}", hole));
            filled += text.substr(0, open);
            filled += given != holes.end() ? given->second : hole.substr(equals + 1);
            // Only the text after the hole is searched further, so braces in a filled-in value are
            // left alone.
            text.remove_prefix(close + 1);
        }
        return filled.append(text);
    }

    static Settings::Attribute MakeAttribute(std::string key, std::string text) {
        Settings::Attribute attribute{std::move(key), std::move(text)};
        const char* at = attribute.text.data();
        const char* end = at + attribute.text.size();
        int count = 0;
        while (at != end && count < 4) {
            const auto [next, error] = std::from_chars(at, end, attribute.numbers[count++]);
            if (error != std::errc())
                return attribute;
            at = std::find_if(next, end, [](char c) { return c != ' '; });
        }
        // Text left over after four numbers makes the count 0, as does a part that is no number,
        // so "1 2 3 4 5" is usable as text only.
        attribute.numberCount = at == end ? count : 0;
        return attribute;
    }

    void Expand(pugi::xml_node node, const Holes& holes, std::vector<Settings>& into) {
        Settings element;
        element.kind = node.name();
        element.file = m_file;
        element.line = LineAt(node.offset_debug());
        // An attribute that comes out empty is not there, so a piece can pass on what it may not be given.
        for (const pugi::xml_attribute attribute : node.attributes())
            if (std::string text = Filled(attribute.value(), holes, element); !text.empty())
                element.m_attributes.push_back(MakeAttribute(attribute.name(), std::move(text)));
        // The node is asked as well, since an "if" that came out empty is missing from the element
        // and must count as false.
        if (node.attribute("if") && element.Text("if", "false") == "false")
            return;

        if (element.kind == "Pieces")
            ExpandChildren(node, holes, into);
        else if (element.kind == "Slot")
            into.insert(into.end(), m_slot.begin(), m_slot.end());
        else if (element.kind == "Repeat")
            Repeat(node, element, holes, into);
        else {
            // Children are expanded with the holes of this file before the include, so what goes
            // into the slot does not see the piece's own holes.
            ExpandChildren(node, holes, element.children);
            if (element.kind == "Include")
                Include(element, into);
            else
                into.push_back(std::move(element));
        }
    }

    void ExpandChildren(pugi::xml_node node, const Holes& holes, std::vector<Settings>& into) {
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                Expand(child, holes, into);
    }

    void Repeat(pugi::xml_node node, const Settings& element, Holes holes, std::vector<Settings>& into) {
        // The holes are a copy, so the counter is gone after the loop. The map keeps this
        // reference valid, and each pass writes the next number through it: from 3 with a count of
        // 2 gives 3 and 4.
        std::string& counter = holes[std::string(element.Text("as", "i"))];
        const int first = element.Int("from", 1);
        const int count = element.Int("count", 1);
        element.CheckAllRead();
        for (int i = first; i < first + count; ++i) {
            counter = std::to_string(i);
            ExpandChildren(node, holes, into);
        }
    }

    void Include(Settings& element, std::vector<Settings>& into) const {
        const std::string_view path = element.Required("file");
        // Stops files that include each other in a circle. The root file has nesting 0, so
        // includes may go 16 deep.
        if (m_nesting == DeepestNesting)
            element.Fail(fmt::format("\"{}\" includes itself", path));
        SettingsReader reader(path, m_nesting + 1);
        if (!reader.Open(path))
            element.Fail(fmt::format("there is no file \"{}.xml\"", path));

        Holes holes;
        // Every attribute becomes a hole of the piece. Those that came out empty were dropped in
        // Expand, so the piece's defaults apply to them.
        for (const Settings::Attribute& attribute : element.m_attributes)
            holes[attribute.key] = attribute.text;
        std::ranges::move(reader.Read(holes, std::move(element.children)), std::back_inserter(into));
    }

    std::string m_file;
    int m_nesting;
    pugi::xml_document m_document;
    std::vector<std::ptrdiff_t> m_lineEnds;
    std::vector<Settings> m_slot;
};

std::optional<Settings> Settings::Load(std::string_view path) {
    SettingsReader reader(path, 0);
    if (!reader.Open(path))
        return std::nullopt;
    std::vector<Settings> elements = reader.Read({}, {});
    // A false "if" on the root leaves none, and a Pieces root can leave several.
    if (elements.size() != 1)
        throw std::runtime_error(fmt::format("{}.xml:1: the file should hold one element", path));
    return std::move(elements.front());
}

} // namespace ruvenhall
