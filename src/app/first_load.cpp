#include "app/first_load.h"

#include "foundation/log.h"
#include "foundation/util.h"
#include "player/player_mgr.h"

#include <fmt/core.h>

#include <filesystem>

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

void SetAside(const char* file, std::vector<std::string>& kept) {
    const std::string path = Util::pathForDocumentsFile(file);
    if (!std::filesystem::exists(path))
        return;
    std::string name = KeptName(file);
    for (int number = 2; std::filesystem::exists(Util::pathForDocumentsFile(name)); ++number)
        name = KeptName(file, number);
    std::filesystem::rename(path, Util::pathForDocumentsFile(name));
    kept.push_back(name);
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
    SetAside(SaveFileName, load.keptFiles);
    if (TryLoad(BackupFileName)) {
        // Copied, not saved anew, so that the time away stays the backup's.
        if (const auto backup = Util::FileToByteArray(BackupFileName))
            Util::ByteArrayToFile(SaveFileName, *backup);
        return load;
    }
    SetAside(BackupFileName, load.keptFiles);
    load.newPlayer = player.CreateDefaultData();
    return load;
}

} // namespace ruvenhall
