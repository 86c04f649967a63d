// Feeds the bytes to the player's load as a save file. A load either takes all of the save or leaves the
// player exactly as it was, and a save that it takes must save and load again. The two need not be the same
// bytes: the load mends a few things, one step each time.

#include "fuzz_game.h"

#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/player_mgr.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

using namespace ruvenhall;

namespace {

/// The state of the player that every input starts from, a new one. The device clock stands still, so the
/// bytes come out the same as long as nothing changes.
std::vector<std::uint8_t> baseline;

void StartNewPlayer() {
    if (!baseline.empty() && DBMgr::Instance().IsInitialize)
        return;
    Fuzz::StartEngine();
    if (!DBMgr::Instance().IsInitialize)
        // The table reader's target, replayed in the same program, threw the tables away.
        Fuzz::LoadTables();
    std::filesystem::remove(Util::pathForDocumentsFile(SaveFileName));
    PlayerMgr& player = PlayerMgr::Instance();
    player.Initialize();
    player.CreateDefaultData();
    baseline = player.AllSaveBytes(false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartNewPlayer();
    PlayerMgr& player = PlayerMgr::Instance();
    try {
        player.AllLoad(Fuzz::Bytes(data, size), false);
    } catch (const std::exception&) {
        if (player.AllSaveBytes(false) != baseline)
            Fuzz::Fail("a refused save changed the player");
        return 0;
    }

    if (player.Soldier.empty() || player.m_Stage < 1)
        Fuzz::Fail("a loaded save has no squad or no stage");
    const std::vector<std::uint8_t> saved = player.AllSaveBytes(false);
    try {
        player.AllLoad(saved, false);
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("a loaded save does not load once saved: ") + error.what());
    }
    player.AllLoad(baseline, false);
    return 0;
}
