#include "platform/whole_file.h"

#include "engine/workers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

namespace ruvenhall {
namespace {

class OpenFile {
public:
    OpenFile(const std::string& path, int flags, const FileCalls& calls)
        : m_calls(calls), m_descriptor(calls.open(path.c_str(), flags)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { Close(); }

    explicit operator bool() const { return m_descriptor >= 0; }
    int Descriptor() const { return m_descriptor; }

    /// Repeats a read or write until all the bytes are through; one call may take fewer or be interrupted.
    template <class Call, class Byte>
    bool Transfer(const Call& call, std::span<Byte> bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = call(m_descriptor, bytes.data(), bytes.size());
            if (count > 0)
                bytes = bytes.subspan(count);
            else if (count == 0 || errno != EINTR)
                return false;
        }
        return true;
    }

    /// A file system that has no way to sync answers EINVAL, and then there is nothing to wait for.
    bool Sync() const { return m_calls.sync(m_descriptor) == 0 || errno == EINVAL; }

    bool Close() { return m_descriptor < 0 || m_calls.close(std::exchange(m_descriptor, -1)) == 0; }

private:
    const FileCalls& m_calls;
    int m_descriptor;
};

bool WriteDraft(const std::string& path, std::span<const std::uint8_t> bytes, const FileCalls& calls) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC, calls);
    return file && file.Transfer(calls.write, bytes) && file.Sync() && file.Close();
}

/// What a rename left behind to undo it.
struct Renamed {
    /// The old content is under the second name.
    bool kept;
    /// There was no old content.
    bool isFirst;
};

/// Renames `draft` over `path`, and keeps the old content under a second name until the rename is known to
/// last.
std::optional<Renamed> Rename(const std::string& draft, const std::string& path, const FileCalls& calls) {
    const std::string previous = path + ".old";
    ::unlink(previous.c_str());
    const bool kept = ::link(path.c_str(), previous.c_str()) == 0;
    const Renamed renamed{kept, !kept && errno == ENOENT};
    if (calls.rename(draft.c_str(), path.c_str()) == 0)
        return renamed;
    ::unlink(previous.c_str());
    return std::nullopt;
}

/// Waits until the folder holds the rename on the disk. Should it not, the file gets its old content back.
bool Settle(const std::string& path, const OpenFile& folder, Renamed renamed, const FileCalls& calls) {
    const std::string previous = path + ".old";
    const bool committed = folder.Sync();
    if (!committed) {
        if (renamed.kept)
            calls.rename(previous.c_str(), path.c_str());
        else if (renamed.isFirst)
            ::unlink(path.c_str());
    }
    ::unlink(previous.c_str());
    return committed;
}

/// The thread that syncs the folders of the writes that do not wait for it, and whether one failed.
struct LateSyncs {
    /// Before the thread, which finishes its jobs when it goes.
    const FileCalls real;
    Workers thread{1};
    std::atomic<bool> undone = false;
};

LateSyncs& Late() {
    static LateSyncs late;
    return late;
}

bool Write(const std::string& path, std::span<const std::uint8_t> bytes, const FileCalls& calls,
           bool settlesLater) {
    // No write overtakes one whose folder is still being synced, so the last one on the disk is the last
    // made.
    Late().thread.Finish();
    std::error_code ignored;
    const std::filesystem::path folderPath = std::filesystem::absolute(path, ignored).parent_path();
    std::filesystem::create_directories(folderPath, ignored);
    auto folder = std::make_shared<const OpenFile>(folderPath, O_RDONLY | O_DIRECTORY, calls);

    const std::string draft = path + ".new";
    if (*folder && WriteDraft(draft, bytes, calls))
        if (const std::optional<Renamed> renamed = Rename(draft, path, calls)) {
            if (!settlesLater)
                return Settle(path, *folder, *renamed, calls);
            Late().thread.Add([path, folder, renamed = *renamed, &calls] {
                if (!Settle(path, *folder, renamed, calls))
                    Late().undone = true;
            });
            return true;
        }
    ::unlink(draft.c_str());
    return false;
}

} // namespace

FileCalls::FileCalls()
    : open([](const char* path, int flags) { return ::open(path, flags | O_CLOEXEC, S_IRUSR | S_IWUSR); }),
      read(::read),
      write(::write),
      sync(::fsync),
      close(::close),
      rename(::rename) {}

bool WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes, const FileCalls& calls) {
    return Write(path, bytes, calls, false);
}

bool WriteWholeFileSoon(const std::string& path, std::span<const std::uint8_t> bytes) {
    return Write(path, bytes, Late().real, true);
}

bool WriteWholeFileSoon(const std::string& path, std::span<const std::uint8_t> bytes,
                        const FileCalls& calls) {
    return Write(path, bytes, calls, true);
}

void SettleWrites() {
    Late().thread.Finish();
}

bool WriteUndone() {
    return Late().undone.exchange(false);
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, const FileCalls& calls) {
    const OpenFile file(path, O_RDONLY, calls);
    struct stat status {};
    if (!file || ::fstat(file.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    try {
        std::vector<std::uint8_t> bytes(status.st_size);
        if (file.Transfer(calls.read, std::span(bytes)))
            return bytes;
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace ruvenhall
