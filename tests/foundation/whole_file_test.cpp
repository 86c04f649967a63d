/*
 * Checks that writing a file whole leaves either the new content or the old, whichever system call
 * fails. FaultyCalls stands in for the system: a run without faults counts the calls, then the
 * write is repeated with each call failing in turn. Small saves with different stages show which
 * write is on the disk. WriteWholeFileSoon returns before its last steps, so SettleWrites must
 * come before its outcome is checked.
 */
#include "platform/whole_file.h"

#include "foundation/save_buffer.h"
#include "support/engine_fixture.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

namespace ruvenhall {
namespace {

std::vector<std::uint8_t> SaveAtStage(int stage) {
    Common::Flat_All_DataT save;
    save.Stage = stage;
    return PackSave(save);
}

/// System calls that move 64 bytes at a time and of which the `failAt`th fails with `error`.
struct FaultyCalls : FileCalls {
    // The functions capture this object, so it must stay alive and in place for as long as they
    // may be called. A failAt of 0 never matches, as counting starts at 1, and so only counts the
    // calls.
    FaultyCalls(int failAt, int error) : m_failAt(failAt), m_error(error) {
        open = [this](const char* path, int flags) { return Fails() ? -1 : m_real.open(path, flags); };
        read = [this](int file, void* bytes, std::size_t count) {
            return Fails() ? -1 : m_real.read(file, bytes, std::min(count, Chunk));
        };
        write = [this](int file, const void* bytes, std::size_t count) {
            return Fails() ? -1 : m_real.write(file, bytes, std::min(count, Chunk));
        };
        sync = [this](int file) { return Fails() ? -1 : m_real.sync(file); };
        // The file is really closed before a fault is reported, so that no descriptor leaks.
        close = [this](int file) { return m_real.close(file) != 0 || Fails() ? -1 : 0; };
        rename = [this](const char* from, const char* to) { return Fails() ? -1 : m_real.rename(from, to); };
    }

    int made = 0;

private:
    static constexpr std::size_t Chunk = 64;

    bool Fails() {
        // Set on every call, even one that goes on to succeed, so errno means something only after
        // a result of -1.
        errno = m_error;
        return ++made == m_failAt;
    }

    FileCalls m_real;
    int m_failAt;
    int m_error;
};

class WholeFile : public testing::Test {
protected:
    std::ptrdiff_t FileCount() const {
        // Counts every entry, so temporary files left beside the save show too.
        return std::distance(std::filesystem::directory_iterator(folder.Path() + "/saves"), {});
    }

    TemporaryFolder folder;
    // Built from folder, which must therefore be declared first.
    const std::string path = folder.Path() + "/saves/UserData";
};

TEST_F(WholeFile, AFailureAtAnyStepOfAWriteLeavesWhatWasThere) {
    FaultyCalls sound(0, 0);
    ASSERT_TRUE(WriteWholeFile(path, SaveAtStage(1), sound));
    // The last call closes the folder, when the save is already on the disk.
    for (int failAt = 1; failAt < sound.made; ++failAt) {
        SCOPED_TRACE(failAt);
        EXPECT_FALSE(WriteWholeFile(path, SaveAtStage(2), FaultyCalls(failAt, ENOSPC)));
        // Nothing is at this second path, so a failed write must leave nothing there; the count of
        // 1 below covers that.
        EXPECT_FALSE(WriteWholeFile(path + "2", SaveAtStage(2), FaultyCalls(failAt, EIO)));

        const auto bytes = ReadWholeFile(path).value();
        ASSERT_TRUE(OpenSave(bytes));
        EXPECT_EQ(OpenSave(bytes)->Stage(), 1);
        EXPECT_EQ(FileCount(), 1);
    }
}

TEST_F(WholeFile, AWriteThatSyncsItsFolderLaterTakesItselfBackWhenThatFails) {
    FaultyCalls sound(0, 0);
    ASSERT_TRUE(WriteWholeFileSoon(path, SaveAtStage(1), sound));
    // The late calls count too, so sound.made is complete only after this.
    SettleWrites();
    ASSERT_FALSE(WriteUndone());
    int late = 0;
    for (int failAt = 1; failAt < sound.made; ++failAt) {
        SCOPED_TRACE(failAt);
        // Must outlive the late part of the write, which still calls into it; SettleWrites ends
        // that part within the same round.
        FaultyCalls faulty(failAt, EIO);
        const bool written = WriteWholeFileSoon(path, SaveAtStage(2), faulty);
        SettleWrites();
        // A failure that comes after the write has returned is told afterwards, once.
        const bool undone = WriteUndone();
        // In each round one call fails. Either the write itself returns false and there is nothing
        // to undo, or it returned true and must be reported as undone.
        EXPECT_EQ(written, undone);
        EXPECT_FALSE(WriteUndone());
        late += undone ? 1 : 0;
        EXPECT_EQ(OpenSave(ReadWholeFile(path).value())->Stage(), 1);
        EXPECT_EQ(FileCount(), 1);
    }
    // Just one counted call both comes after the return and can undo the write: the folder's sync.
    EXPECT_EQ(late, 1);
}

TEST_F(WholeFile, NoWriteOvertakesTheFolderSyncOfTheOneBefore) {
    ASSERT_TRUE(WriteWholeFile(path, SaveAtStage(1)));
    // The folder's sync is the second; it takes a while and fails, and then the write is taken back.
    int syncs = 0;
    FileCalls slow;
    slow.sync = [&syncs](int file) {
        if (++syncs < 2)
            return ::fsync(file);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        errno = EIO;
        return -1;
    };
    ASSERT_TRUE(WriteWholeFileSoon(path, SaveAtStage(2), slow));
    // Has to wait for the slow sync and its undoing. Otherwise the undoing would come last and put
    // stage 1 back over stage 3.
    ASSERT_TRUE(WriteWholeFile(path, SaveAtStage(3)));
    EXPECT_TRUE(WriteUndone());
    EXPECT_EQ(OpenSave(ReadWholeFile(path).value())->Stage(), 3);
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(WholeFile, InterruptionsAndTheLeftoversOfACrashDoNoHarm) {
    folder.Write("saves/UserData.new", std::string(5000, 'x'));
    folder.Write("saves/UserData.old", "x");
    EXPECT_TRUE(WriteWholeFile(path, SaveAtStage(3), FaultyCalls(4, EINTR)));
    // Comparing whole contents also shows that the interrupted call was repeated without losing or
    // doubling a piece.
    EXPECT_EQ(ReadWholeFile(path, FaultyCalls(3, EINTR)), SaveAtStage(3));
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(WholeFile, AFailedOrShortReadGivesNothing) {
    ASSERT_TRUE(WriteWholeFile(path, SaveAtStage(1)));
    EXPECT_EQ(ReadWholeFile(path, FaultyCalls(3, EIO)), std::nullopt);
    FileCalls endsEarly;
    // Reports the end of the file at once, although the file has content; that must count as a
    // failure, not as an empty file.
    endsEarly.read = [](int, void*, std::size_t) { return 0; };
    EXPECT_EQ(ReadWholeFile(path, endsEarly), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder.Path()), std::nullopt);
}

} // namespace
} // namespace ruvenhall
