#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "baker/sources.h"

namespace ruvenhall::baker {

/// An element, and the file that it stands in.
struct Part {
    const XmlSource* source = nullptr;
    pugi::xml_node node;

    [[noreturn]] void Fail(std::string_view reason) const { source->Fail(node, reason); }
};

/// The elements of some SVG files, by id.
class PartLibrary {
public:
    /// An id that `files` lack is looked for in `shared`, which must outlive this.
    explicit PartLibrary(const std::vector<fs::path>& files, const PartLibrary* shared = nullptr);

    /// The root element of the first file.
    Part Root() const { return {&m_sources.front(), m_sources.front().Root()}; }

    /// The element that `user` refers to. Fails when there is none, or no telling which.
    Part Find(const std::string& id, const Part& user) const;

private:
    void Index(const Part& part);

    std::deque<XmlSource> m_sources;
    std::map<std::string, std::vector<Part>> m_parts;
    const PartLibrary* m_shared;
};

/// What an element inherits from those round it, and from the `<use>` that called for it.
struct Scope {
    /// What fills the `{holes}`.
    std::map<std::string, std::string, std::less<>> values;
    bool filled = true;
    bool stroked = false;
    /// Whether more than `filled` and `stroked` has a say in how a shape is painted.
    bool paintIsUnknown = false;
    int depth = 0;

    /// The scope of what lies in `part`, or is used by it.
    Scope Inside(const Part& part) const;

    /// `text`, which stands in `part`, with its holes filled. A hole with no value and no default fails.
    std::string Fill(std::string_view text, const Part& part) const;

    /// An attribute of `part` with its holes filled; empty when absent.
    std::string Attribute(const Part& part, const char* name) const;
};

/// Rewrites elements as plain SVG, and gathers just the parts that they refer to, with the holes filled.
class Composer {
public:
    explicit Composer(const PartLibrary& library) : m_library(library) {}

    /// An element with all that is in it. `scope` is that of its parent.
    std::string Element(const Part& part, const Scope& scope);

    /// The start tag of a `<g>` that paints and places its children as `part` does.
    std::string GroupLike(const Part& part, const Scope& scope);

    /// The `<defs>` that everything written so far needs.
    std::string Defs() const { return "<defs>" + m_defs + "</defs>"; }

private:
    std::string Attribute(std::string_view name, std::string value, const Part& part, const Scope& scope);
    std::string Instantiate(const std::string& id, const Part& user, const Scope& scope);

    const PartLibrary& m_library;
    std::map<std::string, std::string> m_idsByText;
    std::string m_defs;
};

/// The id that a `<use>` points at, or nothing for one that is left empty.
std::string UsedId(const Part& use, const Scope& scope);

} // namespace ruvenhall::baker
