/*
 * Writes each line with its prefix and line break in a single call, then flushes, so that it shows
 * at once even when the output is a pipe or a file.
 */
#include "engine/console.h"

#include <cstdio>
#include <string>

namespace ruvenhall {

namespace {

void Write(std::FILE* stream, std::string_view prefix, std::string_view line) {
    const std::string whole = std::string(prefix).append(line) + '\n';
    std::fwrite(whole.data(), 1, whole.size(), stream);
    std::fflush(stream);
}

} // namespace

void Console::Log(std::string_view line) {
    Write(stdout, "", line);
}

void Console::Warning(std::string_view line) {
    Write(stderr, "warning: ", line);
}

void Console::Error(std::string_view line) {
    Write(stderr, "error: ", line);
}

} // namespace ruvenhall
