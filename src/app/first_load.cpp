#include "app/first_load.h"

#include "engine/console.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "player/player_mgr.h"

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

namespace ruvenhall {

namespace {

bool TryLoad(const char* file) {
    try {
        const auto bytes = Util::FileToByteArray(file);
        if (bytes)
            PlayerMgr::Instance().AllLoad(*bytes, false);
        return bytes.has_value();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

std::string KeptName(const char* file, int number = 1) {
    return number == 1 ? fmt::format("{}.damaged", file) : fmt::format("{}.damaged-{}", file, number);
}

/// False when the file is still there under its own name, as on a read-only disk.
bool SetAside(const char* file, std::vector<std::string>& kept) {
    const std::string path = Util::pathForDocumentsFile(file);
    if (!std::filesystem::exists(path))
        return true;
    std::string name = KeptName(file);
    for (int number = 2; std::filesystem::exists(Util::pathForDocumentsFile(name)); ++number)
        name = KeptName(file, number);
    std::error_code failure;
    std::filesystem::rename(path, Util::pathForDocumentsFile(name), failure);
    if (failure) {
        Console::Error(fmt::format("{} cannot be set aside: {}", path, failure.message()));
        return false;
    }
    kept.push_back(name);
    return true;
}

} // namespace

FirstLoad LoadPlayer() {
    PlayerMgr& player = PlayerMgr::Instance();
    player.Initialize();
    // An earlier start may have set the save aside and then failed to put the backup in its place.
    const bool recovering = Util::FileExists(KeptName(SaveFileName)) && Util::FileExists(BackupFileName);
    if (!recovering && player.CreateDefaultData())
        return {.newPlayer = true};
    if (TryLoad(SaveFileName))
        return {};

    FirstLoad load;
    const bool saveKept = SetAside(SaveFileName, load.keptFiles);
    if (TryLoad(BackupFileName)) {
        // Copied, not saved anew, so that the time away stays the backup's. A save that is still in its place
        // is not written over here.
        const auto backup = Util::FileToByteArray(BackupFileName);
        if (saveKept && backup)
            Util::ByteArrayToFile(SaveFileName, *backup);
        return load;
    }
    // A new player would write over the files that could not be set aside.
    if (!saveKept || !SetAside(BackupFileName, load.keptFiles))
        throw std::runtime_error(fmt::format(
            "Neither the save nor its backup in {} loads, and they cannot be set aside to start anew there.",
            std::filesystem::absolute(Util::pathForDocumentsFile("")).string()));
    load.newPlayer = player.CreateDefaultData();
    return load;
}

} // namespace ruvenhall
