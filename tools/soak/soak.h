#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ruvenhall {

class PlayerMgr;

/// What must hold of every save, however the player got there: no balance below zero, a squad, and no
/// soldier held twice, in the squad or in storage. Gives one line for each thing that does not hold.
std::vector<std::string> SaveFaults(const PlayerMgr& player);

/// Copies the data folder to `to`, in place of what was there, as the game's saves left it. The folder sync
/// of this program's own last save is waited for first: until it is done, the content before that save keeps
/// a second name in the folder, which goes away while the copy walks it.
void CopyData(const std::filesystem::path& data, const std::filesystem::path& to);

/// The two messages of the game that the back key meets on its way home, as the driver's answers write them,
/// in every language: the question whether to quit, and the notice that the game closes to change its
/// language, which the back key answers by closing the game.
struct HomeMessages {
    std::vector<std::string> quitQuestion;
    std::vector<std::string> closing;
};
HomeMessages LoadHomeMessages();

/// The end of a script that shows what is on screen, and then presses the back key `presses` times, each time
/// showing what it left.
std::string BackKeyScript(int presses);

/// Judges the answers of a script that ends with `BackKeyScript`: one press after another must reach the
/// question whether to quit, on the main screen with nothing left open, and a later press must close it, on
/// the main screen again; what opened above the question meanwhile closes first. When the game `quit` on the
/// way, the last screen must have been the notice that it closes. Gives one line for each thing that does not
/// hold.
std::vector<std::string> BackKeyFaults(const std::vector<std::string>& answers, const HomeMessages& messages,
                                       bool quit);

} // namespace ruvenhall
