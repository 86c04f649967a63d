#pragma once

#include <string>
#include <vector>

namespace ruvenhall {

class PlayerMgr;

/// What must hold of every save, however the player got there: no balance below zero, a squad, and no
/// soldier held twice, in the squad or in storage. Gives one line for each thing that does not hold.
std::vector<std::string> SaveFaults(const PlayerMgr& player);

/// The end of a script that presses the back key `presses` times, each time answering with what is shown.
std::string BackKeyScript(int presses);

/// Judges the answers of a script that ends with `BackKeyScript`: one press after another must reach the
/// question whether to quit, on the main screen with nothing left open, and the next press must close the
/// question again. `quitTexts` are that question in every language. Gives one line for each thing that does
/// not hold.
std::vector<std::string> BackKeyFaults(const std::vector<std::string>& answers,
                                       const std::vector<std::string>& quitTexts);

/// The question whether to quit, in every language, as the driver's answers write it.
std::vector<std::string> QuitTexts();

} // namespace ruvenhall
