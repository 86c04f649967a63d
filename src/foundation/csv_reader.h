#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall::CsvReader {

/// "DataBase/" and the file's name up to its first ".". Throws for a name without one.
std::string ResourceName(std::string_view file);

/// The plain text of a table such as "Quest.csv", or nothing when it cannot be deciphered. Throws when there
/// is no such resource.
std::optional<std::string> Read(std::string_view file);

/// Cuts at "\r\n", "\n\r", "\n" and "\r", also inside quotes. A final break leaves an empty last line.
std::vector<std::string_view> SplitLines(std::string_view text);

/// Cuts at every comma that has an even number of double quotes after it. The quotes stay in the cells.
std::vector<std::string_view> SplitCells(std::string_view line);

/// Drops the double quotes at both ends, and then every backslash.
std::string CleanCell(std::string_view cell);

} // namespace ruvenhall::CsvReader
