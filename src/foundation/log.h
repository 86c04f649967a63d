#pragma once

#include <string>
#include <string_view>

/// Developer messages. A shipped game keeps them to itself; what must be seen goes to `Console`.
namespace ruvenhall::Log {

inline constexpr const char* InfoHead = "<color=#160FE6>";
inline constexpr const char* InfoEnd = "</color>";

inline void Info(std::string_view /*message*/) {}
inline void Debug(std::string_view /*message*/) {}
inline void Error(std::string_view /*message*/) {}

/// The same path as `Util::pathForDocumentsFile` gives.
std::string pathForDocumentsFile(std::string_view filename);

} // namespace ruvenhall::Log
