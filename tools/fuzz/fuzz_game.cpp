/*
 * Gives the fuzz targets one engine for the whole process, a way to load its tables afresh and a
 * way to stop the run. The fixed clock and seed start each process alike, in a temporary folder
 * that is removed on a normal exit.
 */
#include "fuzz_game.h"

#include "engine/engine.h"
#include "engine/resources.h"
#include "foundation/db_mgr.h"
#include "foundation/singleton.h"
#include "widgets/text_table.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace ruvenhall::Fuzz {

void StartEngine() {
    static std::optional<Engine> engine;
    if (engine)
        return;
    using namespace std::chrono;
    static const std::string data = [] {
        std::string folder = std::filesystem::temp_directory_path() / "ruvenhall-fuzz-XXXXXX";
        if (!mkdtemp(folder.data()))
            Fail("a temporary folder cannot be made");
        return folder;
    }();
    engine.emplace(EngineOptions{.contentFolder = Resources::InstalledFolder(),
                                 .dataFolder = data,
                                 .clock = local_days(2030y / January / 1) + 12h,
                                 .seed = 1});
    std::atexit([] {
        // The engine goes before the folder, so that it no longer uses the files when they are
        // removed.
        engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    });
    LoadTables();
}

void LoadTables() {
    DiscardSingletons();
    TextTable::Load();
    DBMgr::Instance().Initialize();
    DBMgr::Instance().LoadDataBase();
}

void Fail(std::string_view what) {
    // A string_view need not end in a zero, so its length is given.
    std::fprintf(stderr, "Fuzzing found a fault: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace ruvenhall::Fuzz
