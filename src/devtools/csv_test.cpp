/*
 * Rows pile up in one string, and the file is opened, written and closed in a single step at the
 * end. The test checks its input, then drives the writer through header, row and disposal, so a
 * bad row fails before a writer exists.
 */
#include "devtools/csv_test.h"

#include "engine/console.h"
#include "foundation/string_tools.h"
#include "foundation/util.h"

#include <fstream>
#include <stdexcept>
#include <utility>

namespace ruvenhall {

CsvFileWriterEx::CsvFileWriterEx(std::string filename, bool append)
    : FileName(std::move(filename)), Append(append) {}

CsvFileWriterEx::~CsvFileWriterEx() {
    // An exception that left a destructor would end the program.
    try {
        Dispose();
    } catch (const std::exception& error) {
        Console::Error(error.what());
    }
}

void CsvFileWriterEx::WriteRow(const std::vector<std::string_view>& columns) {
    std::string_view delimiter;
    for (const std::string_view column : columns) {
        WriteAll += std::exchange(delimiter, ",");
        // The text say "hi" is stored as "say ""hi""", while a plain word goes in bare.
        if (column.find_first_of(",\"\r\n") == std::string_view::npos)
            WriteAll += column;
        else
            WriteAll += '"' + Strings::ReplaceAll(column, "\"", "\"\"") + '"';
    }
    WriteAll += "\r\n";
}

void CsvFileWriterEx::Dispose() {
    // The flag is set before the write, so after a failed write the destructor does not try again.
    if (std::exchange(m_disposed, true))
        return;
    std::ofstream Writer(FileName, std::ios::binary | (Append ? std::ios::app : std::ios::trunc));
    Writer << WriteAll;
    Writer.close();
    if (!Writer)
        throw std::runtime_error(FileName + ": cannot be written");
}

bool CsvTest::Write(std::string_view data) {
    constexpr std::string_view file = "test.csv";
    const bool append = Util::FileExists(file);
    Console::Log(append ? "append : True" : "append : False");

    const std::vector<std::string_view> header{"Head A", "Head B", "Head C", "Head D"};
    std::vector<std::string_view> fields = Strings::Split(data, ',');
    if (fields.size() < header.size())
        throw std::invalid_argument("a row needs four fields");
    // Fields after the fourth are dropped, to match the header.
    fields.resize(header.size());

    CsvFileWriterEx writer(Util::pathForDocumentsFile(file), append);
    if (!append)
        writer.WriteRow(header);
    writer.WriteRow(fields);
    writer.Dispose();
    return true;
}

} // namespace ruvenhall
