#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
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

/// Renames `draft` over `path` and waits until the folder holds that on the disk.
bool Commit(const std::string& draft, const std::string& path, const OpenFile& folder,
            const FileCalls& calls) {
    // A second name keeps the old content within reach until the rename is known to last.
    const std::string previous = path + ".old";
    ::unlink(previous.c_str());
    const bool kept = ::link(path.c_str(), previous.c_str()) == 0;
    const bool isFirst = !kept && errno == ENOENT;

    const bool renamed = calls.rename(draft.c_str(), path.c_str()) == 0;
    const bool committed = renamed && folder.Sync();
    if (renamed && !committed) {
        if (kept)
            calls.rename(previous.c_str(), path.c_str());
        else if (isFirst)
            ::unlink(path.c_str());
    }
    ::unlink(previous.c_str());
    return committed;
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
    std::error_code ignored;
    const std::filesystem::path folderPath = std::filesystem::absolute(path, ignored).parent_path();
    std::filesystem::create_directories(folderPath, ignored);
    const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY, calls);

    const std::string draft = path + ".new";
    if (folder && WriteDraft(draft, bytes, calls) && Commit(draft, path, folder, calls))
        return true;
    ::unlink(draft.c_str());
    return false;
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
