#pragma once

#include "play/sample_players.h"
#include "player/player_mgr.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall {

/// Plays the real game with `ruvenhall-drive`, on one data folder for the whole test.
///
/// `Player()` starts as a fresh player. Change it, call `Play`, and it then holds what the game saved.
class PlayFixture : public EngineFixture {
protected:
    /// What the script's commands printed, without the "> ".
    using Answers = std::vector<std::string>;

    struct Outcome {
        int status = 0;
        Answers answers;
        std::string errors;
    };

    PlayFixture();

    static PlayerMgr& Player() { return PlayerMgr::Instance(); }
    /// The text of tests/play/`name`.drive.
    static std::string Script(std::string_view name);

    /// Saves `Player()`, and plays `script` from the moment at which the main screen is up.
    Answers Play(std::string_view script, std::string_view options = {});
    /// Plays `script` from the first scene, on the folder as it is. When the script fails, this throws with
    /// the driver's errors. Afterwards it loads the save and sets the clock to the moment of saving.
    Answers Drive(std::string_view script, std::string_view options = {});
    /// Only runs the driver, for a test that expects it to fail.
    Outcome Run(std::string_view script, std::string_view options = {}) const;

    /// Writes `Player()` to the save file.
    static void Save();
    /// Empties the data folder, for a test of the very first start.
    void RemoveFiles() const;
    /// Moves the clock on: after `Save` and before `Drive`, this is time with the game closed.
    void PassTime(TimeSpan span);
};

} // namespace ruvenhall
