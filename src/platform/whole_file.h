#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ruvenhall {

/// The system calls behind the two functions below, so that a test can make any one of them fail.
struct FileCalls {
    /// The real ones.
    FileCalls();

    std::function<int(const char* path, int flags)> open;
    std::function<ssize_t(int file, void* bytes, std::size_t count)> read;
    std::function<ssize_t(int file, const void* bytes, std::size_t count)> write;
    std::function<int(int file)> sync;
    std::function<int(int file)> close;
    std::function<int(const char* from, const char* to)> rename;
};

/// Makes `bytes` the file's content, and its folder if need be. True means that they are on the disk. After a
/// failure the old content is still there, and after a crash either the old or the new, whole.
bool WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes,
                    const FileCalls& calls = {});

/// The file's content, or nothing when it is missing or any of it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, const FileCalls& calls = {});

} // namespace ruvenhall
