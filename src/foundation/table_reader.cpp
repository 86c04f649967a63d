/*
 * Fills caller-owned variables from the cells of a deciphered CSV text and has each finished row
 * added by a callback. A `Column` binds one variable to the parser for its type; the constructor
 * loads and splits the text, and `ReadRows` then walks the lines below the header. The lines and
 * header cells are views, so `m_text` must be in place before they are cut and stay unchanged
 * afterwards.
 */
#include "foundation/table_reader.h"

#include "engine/console.h"
#include "foundation/csv_reader.h"
#include "foundation/string_tools.h"
#include "foundation/util.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace ruvenhall {

Column::Column(int& integer)
    : read([&integer](std::string_view cell) { integer = Strings::ParseInt(cell); }) {}

Column::Column(float& real) : read([&real](std::string_view cell) { real = Strings::ParseFloat(cell); }) {}

Column::Column(BigInteger& bigNumber)
    : read([&bigNumber](std::string_view cell) { bigNumber = Util::ParseBigInteger(cell, 10); }) {}

Column::Column(std::vector<int>& list)
    : read([&list](std::string_view cell) {
          // The list lasts from row to row: without this, "1;2" followed by "3" would give 1, 2,
          // 3. An empty cell still yields one empty piece, which `ParseInt` rejects.
          list.clear();
          for (const std::string_view piece : Strings::Split(cell, ';'))
              list.push_back(Strings::ParseInt(piece));
      }) {}

Column::Column(std::string& text) : read([&text](std::string_view cell) { text = cell; }) {}

void Column::Complain(std::string_view complaint) {
    if (!complaint.empty())
        Console::Log(complaint);
}

TableReader::TableReader(const DBMgr::TableSource& source, std::string_view file) : m_file(file) {
    std::optional<std::string> text = source(file);
    if (!text)
        throw std::runtime_error(fmt::format("{} cannot be deciphered.", file));
    m_text = std::move(*text);
    m_lines = CsvReader::SplitLines(m_text);
    m_header = CsvReader::SplitCells(m_lines.front());
}

bool TableReader::ReadRows(Dialect dialect, std::initializer_list<Column> columns,
                           const std::function<bool()>& addRow) {
    // The counter is a member so that `addRow` can ask for `Line()` and `Fail` can name the place.
    for (m_line = 1; m_line < std::ssize(m_lines); ++m_line) {
        const std::vector<std::string_view> cells = CsvReader::SplitCells(m_lines[m_line]);
        if (dialect == Dialect::Keyed && cells.front().empty())
            continue;
        // With 5 cells, 4 header names and 3 columns, 3 are read. The header's bound also keeps
        // `Fail` from indexing past `m_header`.
        for (std::size_t i = 0; i < std::min({cells.size(), m_header.size(), columns.size()}); ++i) {
            try {
                if (dialect == Dialect::Keyed)
                    columns.begin()[i].read(CsvReader::CleanCell(cells[i]));
                else
                    columns.begin()[i].read(cells[i]);
            } catch (const std::exception& error) {
                Fail(i, error.what());
            }
        }
        if (!addRow())
            Fail(0, "An earlier row has the same key.");
    }
    // This counts lines, not added rows, so a table whose rows were all skipped still gives true.
    return m_lines.size() >= 2;
}

void TableReader::Fail(std::size_t column, std::string_view reason) const {
    // Counted from 1, as an editor does.
    throw std::runtime_error(fmt::format("{}, line {}, column {} ({}): {}", m_file, m_line + 1, column + 1,
                                         m_header[column], reason));
}

} // namespace ruvenhall
