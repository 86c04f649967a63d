#include "engine/console.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "play/sample_players.h"
#include "player/player_mgr.h"

using namespace ruvenhall;
using namespace std::chrono;

// Writes a ready-made save for `ruvenhall-drive --data FOLDER --clock 2030-01-01T12:00:00`.
int main(int argc, char** argv) {
    const std::string_view kind = argc == 3 ? argv[1] : "";
    if (kind != "fresh" && kind != "late" && kind != "top") {
        Console::Error("Usage: ruvenhall-sample-save fresh|late|top FOLDER");
        return 1;
    }
    const Engine engine({.contentFolder = Resources::InstalledFolder(),
                         .dataFolder = argv[2],
                         .clock = local_days(2030y / January / 1) + 12h});
    SamplePlayers::Prepare();
    if (kind == "fresh")
        SamplePlayers::Fresh();
    else if (kind == "late")
        SamplePlayers::Late();
    else
        SamplePlayers::Top();
    PlayerMgr::Instance().AllSaveBytes(true);
    return 0;
}
