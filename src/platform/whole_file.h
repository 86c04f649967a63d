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

/// The same, but the last step, the folder's sync that makes the rename itself last, is left to a thread of
/// its own. True means that the bytes are on the disk under the file's name; until that sync is done, a crash
/// of the machine may still bring back the old content, whole. Every later write waits for it first, so none
/// overtakes another. Should it fail, the file gets its old content back and `WriteUndone` says so. `calls`
/// must last until `SettleWrites` returns.
bool WriteWholeFileSoon(const std::string& path, std::span<const std::uint8_t> bytes);
bool WriteWholeFileSoon(const std::string& path, std::span<const std::uint8_t> bytes, const FileCalls& calls);
/// Waits for the syncs that writes have left.
void SettleWrites();
/// True, once, when a write's late sync has failed since it was last asked.
bool WriteUndone();

/// The file's content, or nothing when it is missing or any of it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, const FileCalls& calls = {});

} // namespace ruvenhall
