/*
 * Reads, lists and writes files, and wraps parsed XML so that a fault can be reported with its
 * file and line. An XmlSource keeps the text beside the parsed document, because a node knows only
 * its offset and the line is found by counting the line breaks before it.
 */
#include "baker/sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace ruvenhall::baker {

std::string ReadSource(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteOutput(const fs::path& file, std::string_view bytes) {
    // A bare file name has an empty parent path, so the path is made absolute first.
    fs::create_directories(fs::absolute(file).parent_path());
    // The draft lies beside the target, so the rename stays within one file system.
    const fs::path draft = file.string() + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();
    // Checked after closing, since buffered bytes may fail to reach the disk only then.
    if (!stream)
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    fs::rename(draft, file);
}

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().native().ends_with(extension))
            files.push_back(entry.path());
    // Directory iteration has no set order, and sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

std::string XmlText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return std::move(text).str();
}

// The text is read through m_file, so m_file must stay declared before m_text.
XmlSource::XmlSource(fs::path file) : m_file(std::move(file)), m_text(ReadSource(m_file)) {
    const pugi::xml_parse_result result = m_document.load_buffer(m_text.data(), m_text.size());
    if (!result)
        throw std::runtime_error(fmt::format("{}: {}", PlaceAt(result.offset), result.description()));
}

std::string XmlSource::Place(pugi::xml_node node) const {
    return PlaceAt(node.offset_debug());
}

void XmlSource::Fail(pugi::xml_node node, std::string_view reason) const {
    throw std::runtime_error(fmt::format("{}: {}", Place(node), reason));
}

std::vector<float> XmlSource::Numbers(pugi::xml_node node, std::string_view text, std::size_t count) const {
    std::istringstream stream{std::string(text)};
    std::vector<float> numbers{std::istream_iterator<float>(stream), {}};
    // Reading stops at the first word that is no number, short of the end, so "1 x" fails even
    // when one number is wanted.
    if (!stream.eof() || numbers.size() != count)
        Fail(node, fmt::format("\"{}\" should be {} number{}", text, count, count == 1 ? "" : "s"));
    return numbers;
}

float XmlSource::Number(pugi::xml_node node, const char* attribute, float fallback) const {
    const pugi::xml_attribute found = node.attribute(attribute);
    return found ? Numbers(node, found.value(), 1)[0] : fallback;
}

std::string XmlSource::PlaceAt(std::ptrdiff_t offset) const {
    const auto end = m_text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(m_text));
    return fmt::format("{}:{}", m_file.string(), std::count(m_text.begin(), end, '\n') + 1);
}

} // namespace ruvenhall::baker
