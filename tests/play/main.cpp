/*
 * Builds the named sample player in an engine set to a fixed clock and writes the save to the
 * given folder. A wrong argument count or unknown name prints the usage and returns 1 before
 * saving.
 */
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "play/sample_players.h"
#include "player/player_mgr.h"

using namespace ruvenhall;
using namespace std::chrono;

// Writes a ready-made save for `ruvenhall-drive --data FOLDER --clock 2030-01-01T12:00:00`.
int main(int argc, char** argv) {
    constexpr const char* Usage = "Usage: ruvenhall-sample-save fresh|middle|late|top FOLDER";
    if (argc != 3) {
        Console::Error(Usage);
        return 1;
    }
    // This clock matches the one in the command above.
    const Engine engine({.contentFolder = Resources::InstalledFolder(),
                         .dataFolder = argv[2],
                         .clock = local_days(2030y / January / 1) + 12h});
    SamplePlayers::Prepare();
    if (!SamplePlayers::Make(argv[1])) {
        Console::Error(Usage);
        return 1;
    }
    PlayerMgr::Instance().AllSaveBytes(true);
    return 0;
}
