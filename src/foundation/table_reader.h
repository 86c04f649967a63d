#pragma once

#include "foundation/big_integer.h"
#include "foundation/db_mgr.h"
#include "foundation/enum_names.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall {

/// Reads a cell into the variable that it was made with. The variable keeps its value from row to row, which
/// is how a short row inherits the rest from the rows above it.
struct Column {
    Column(int& integer);
    Column(float& real);
    Column(BigInteger& bigNumber);
    /// Integers separated by ";".
    Column(std::vector<int>& list);
    Column(std::string& text);
    explicit Column(std::function<void(std::string_view cell)> reader) : read(std::move(reader)) {}

    /// Takes the name of a member that is not `refused`. Any other word leaves the variable as it was and
    /// writes `complaint`, unless that is empty, to the console.
    template <class Enum>
    static Column Word(Enum& member, std::string_view complaint,
                       std::optional<std::type_identity_t<Enum>> refused = {}) {
        return Column([&member, complaint, refused](std::string_view cell) {
            const std::optional<Enum> named = MemberNamed<Enum>(cell);
            if (named && named != refused)
                member = *named;
            else
                Complain(complaint);
        });
    }

    std::function<void(std::string_view cell)> read;

private:
    static void Complain(std::string_view complaint);
};

/// Walks the rows of one design table. The header only counts the columns; they are taken by position.
class TableReader {
public:
    /// Throws when the source has no text for the file.
    TableReader(const DBMgr::TableSource& source, std::string_view file);
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    /// Adds a copy of `row`, which the columns fill, for every line that does not begin with an empty cell.
    /// Returns false when the text is a single line.
    template <class T>
    bool ReadKeyed(DBTable<T>& table, const T& row, std::initializer_list<Column> columns) {
        return ReadRows(Dialect::Keyed, columns, [&] { return table.Add(row); });
    }

    /// Adds what `makeRecord` returns for every line, even an empty one. Cells are taken as they stand, and
    /// the key is the line's number.
    template <class T, class MakeRecord>
    bool ReadNumbered(DBTable<T>& table, std::initializer_list<Column> columns, MakeRecord makeRecord) {
        table.Reserve(m_lines.size());
        return ReadRows(Dialect::Numbered, columns, [&] { return table.Add(makeRecord()); });
    }

    const std::string& File() const { return m_file; }
    /// The number of the line being read; the header is 0.
    int Line() const { return m_line; }

private:
    enum class Dialect { Keyed, Numbered };

    bool ReadRows(Dialect dialect, std::initializer_list<Column> columns,
                  const std::function<bool()>& addRow);
    [[noreturn]] void Fail(std::size_t column, std::string_view reason) const;

    std::string m_file;
    std::string m_text;
    std::vector<std::string_view> m_lines;
    std::vector<std::string_view> m_header;
    int m_line = 0;
};

} // namespace ruvenhall
