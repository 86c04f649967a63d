#pragma once

#include <string>
#include <vector>

namespace ruvenhall {

struct FirstLoad {
    bool newPlayer = false;
    /// The names under which the files that could not be loaded are kept.
    std::vector<std::string> keptFiles;
};

/// Gives `PlayerMgr` its state: the save, else the backup, else a new player. A file that cannot be loaded is
/// first moved to a name of its own, so that nothing overwrites it. When that fails, as on a read-only disk,
/// the backup is still played; but when the backup does not load either, this throws rather than start a new
/// player over them.
FirstLoad LoadPlayer();

} // namespace ruvenhall
