#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall::baker {

namespace fs = std::filesystem;

/// A file's bytes. Throws when it cannot be read.
std::string ReadSource(const fs::path& file);

/// Replaces `file` in one step, making its folder if need be, so that a running game never reads half a file.
void WriteOutput(const fs::path& file, std::string_view bytes);

/// The files anywhere under `folder` that end in `extension` (or all of them), sorted. No folder, no files.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension = {});

/// The pieces of `text` between white space.
std::vector<std::string> Words(std::string_view text);

/// A document as indented text.
std::string XmlText(const pugi::xml_document& document);

/// A parsed source file that can say where in it something is wrong.
class XmlSource {
public:
    /// Throws "file:line: reason" when the file is not well formed.
    explicit XmlSource(fs::path file);

    const fs::path& File() const { return m_file; }
    const std::string& Text() const { return m_text; }
    pugi::xml_node Root() const { return m_document.document_element(); }

    /// "file:line" of a node.
    std::string Place(pugi::xml_node node) const;

    /// Throws "file:line: reason".
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view reason) const;

    /// The numbers of `text`, which stands in `node`. Fails unless there are exactly `count`.
    std::vector<float> Numbers(pugi::xml_node node, std::string_view text, std::size_t count) const;

    /// An attribute that holds one number, or `fallback` when it is absent.
    float Number(pugi::xml_node node, const char* attribute, float fallback) const;

private:
    std::string PlaceAt(std::ptrdiff_t offset) const;

    fs::path m_file;
    std::string m_text;
    pugi::xml_document m_document;
};

} // namespace ruvenhall::baker
