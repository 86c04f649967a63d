#pragma once

#include <string_view>

/// Ready-made states for `PlayerMgr`, on a running engine.
namespace ruvenhall::SamplePlayers {

/// Loads the tables and the texts, and readies `PlayerMgr` for a load or for one of the states below.
void Prepare();

/// A new player who is past the story and the tutorial. Replaces the save in the data folder.
void Fresh();
/// A player of a few revivals, a few hundred stages in, with a squad of middling soldiers, the first quests
/// and some items.
void Middle();
/// A player of many revivals, with a full squad, every quest, item and kind of box, and long numbers.
void Late();
/// A late player at the last stage with every soldier, quest, item and attribute at its top level.
void Top();

/// One of the states above by its name: "fresh", "middle", "late" or "top". False for another name.
bool Make(std::string_view kind);

} // namespace ruvenhall::SamplePlayers
