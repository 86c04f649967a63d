#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall {

class Driver;

/// Splits a line as a shell would: at spaces, minding quotes and backslashes, up to a "#" that begins a word.
std::vector<std::string> SplitWords(std::string_view line);

/// Plays the commands of `script`, one a line, and writes their answers. The first that fails ends it with an
/// error that gives `name`, the line and the reason.
void PlayScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& answers);

} // namespace ruvenhall
