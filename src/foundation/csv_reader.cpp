/*
 * Cuts the text of a design table into lines and cells, and turns a file's name into that of its
 * resource. The two splitters return views into the text they are given, so that text must outlive
 * the result. CleanCell copies, since it has to remove characters.
 */
#include "foundation/csv_reader.h"

#include "foundation/string_tools.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace ruvenhall::CsvReader {

std::string ResourceName(std::string_view file) {
    const std::size_t point = file.find('.');
    if (point == std::string_view::npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not the name of a table's file.", file));
    return fmt::format("DataBase/{}", file.substr(0, point));
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n' && text[at] != '\r')
            continue;
        lines.push_back(text.substr(start, at - start));
        // A pair counts as one break only when its two characters differ, so "a\r\n\nb" gives "a",
        // "" and "b".
        const char partner = text[at] == '\n' ? '\r' : '\n';
        if (at + 1 < text.size() && text[at + 1] == partner)
            ++at;
        start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    cells.reserve(std::ranges::count(line, ',') + 1);
    auto quotesAhead = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') {
            // The quotes still ahead tell whether a comma is quoted. In a,"b,c",d the count is 2,
            // 1 and 0 at the three commas, so the middle one stays in its cell.
            --quotesAhead;
        } else if (line[at] == ',' && quotesAhead % 2 == 0) {
            cells.push_back(line.substr(start, at - start));
            start = at + 1;
        }
    }
    cells.push_back(line.substr(start));
    return cells;
}

std::string CleanCell(std::string_view cell) {
    return Strings::ReplaceAll(Strings::Trim(cell, "\""), "\\", "");
}

} // namespace ruvenhall::CsvReader
