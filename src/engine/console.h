#pragma once

#include <string_view>

/// The lines that the game writes for whoever runs it from a terminal.
namespace ruvenhall::Console {

/// To the standard output.
void Log(std::string_view line);
/// To the standard error.
void Warning(std::string_view line);
void Error(std::string_view line);

} // namespace ruvenhall::Console
