#pragma once

#include "constants/constant.h"
#include "foundation/db_records.h"

#include <array>

namespace ruvenhall {

/// The row that a draw in [0, `Constant::MaxRatio`) picks: the first of its type and group, in table order,
/// whose cumulative chance exceeds it. Null when there is none.
const DBGacha* GachaRow(GachaType type, int group, int draw);

/// Picks a row with a fresh draw.
const DBGacha* RollGacha(GachaType type, int group);

/// Rolls a soldier of a group. Null, after an error on the console, when the tables give none.
const DBSoldier* RollSoldier(int group);

/// Rolls an item group from a box's group, and then an item from that. Null, after an error on the console,
/// when the tables give none.
const DBItem* RollItem(int boxGroup);

/// The soldier that a gacha row names. Null, after an error on the console, when there is none.
const DBSoldier* GachaSoldier(int index);

/// Whether an attribute's chance comes true. Only its whole percent count.
bool RollPercent(float percent);

/// The chance of each grade, from 0 to 1; entry 0 is for grade 1.
using GradeOdds = std::array<double, Constant::MaxRank>;

/// What `RollSoldier` and `RollItem` give for a group, by the same table.
GradeOdds SoldierOdds(int group);
GradeOdds ItemOdds(int boxGroup);

} // namespace ruvenhall
