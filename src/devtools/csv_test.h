#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall {

/// Builds the text of a CSV file in memory. Nothing reaches the file before `Dispose`.
class CsvFileWriterEx {
public:
    CsvFileWriterEx(std::string filename, bool append);
    CsvFileWriterEx(const CsvFileWriterEx&) = delete;
    /// Disposes unless that has been done; a failure can then only go to the console.
    ~CsvFileWriterEx();

    /// Quotes the columns that hold a comma, a quote or a line break.
    void WriteRow(const std::vector<std::string_view>& columns);
    /// Writes the rows in one piece, once. Throws when the file cannot be written.
    void Dispose();

private:
    std::string FileName;
    std::string WriteAll;
    /// Adds to the file in place of replacing it.
    bool Append;
    bool m_disposed = false;
};

/// Tries the writer out.
class CsvTest {
public:
    /// Adds the first four comma-separated fields as a row to "test.csv" in the data folder, under a header
    /// when the file is new. With fewer it throws `std::invalid_argument` and writes nothing.
    static bool Write(std::string_view data);
};

} // namespace ruvenhall
