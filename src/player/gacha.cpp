/*
 * Picks prizes from the weighted tables and works out the odds of each grade. Every draw and every
 * odds calculation finds its rows through `GachaRow`, so the odds keep in step with the draws even
 * where a table has gaps. Soldiers take one draw; items take two, first for an item group and then
 * for the item.
 */
#include "player/gacha.h"

#include "constants/constant.h"
#include "engine/console.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/arithmetic.h"

#include <fmt/format.h>

#include <algorithm>

namespace ruvenhall {

namespace {

int Draw() {
    return Util::staticRandom.Next(0, Constant::MaxRatio);
}

/// Calls `visit` with the prize and the chance of each row that a draw from the group can pick.
template <class Visit>
void ForEachPrize(GachaType type, int group, Visit visit) {
    // Jumps from one row's end to the next instead of trying each draw. If `MaxRatio` were 100,
    // rows at 30 and 100 would give chances of 0.3 and 0.7. A found row ends beyond `draw`, so the
    // loop moves on each time.
    for (int draw = 0; draw < Constant::MaxRatio;) {
        const DBGacha* row = GachaRow(type, group, draw);
        if (!row)
            return;
        const int end = std::min(row->Percent, Constant::MaxRatio);
        visit(row->ValueIndex, static_cast<double>(end - draw) / Constant::MaxRatio);
        draw = end;
    }
}

template <class Prize>
void AddOdds(GradeOdds& odds, GachaType type, int group, double groupChance) {
    ForEachPrize(type, group, [&](int index, double chance) {
        // A prize missing from the tables adds nothing, so the odds may sum to less than 1. `at`
        // throws for a rank outside 1 to `MaxRank`.
        if (const auto* prize = DBMgr::Get<Prize>(index))
            odds.at(prize->Rank - 1) += groupChance * chance;
    });
}

} // namespace

const DBGacha* GachaRow(GachaType type, int group, int draw) {
    // `Percent` is cumulative, so a group's rows must rise in table order; a row no higher than an
    // earlier one is never picked.
    for (const DBGacha& row : DBMgr::GachaList())
        if (row.Type == type && row.Group == group && row.Percent > draw)
            return &row;
    return nullptr;
}

const DBGacha* RollGacha(GachaType type, int group) {
    return GachaRow(type, group, Draw());
}

const DBSoldier* RollSoldier(int group) {
    const int draw = Draw();
    if (const DBGacha* row = GachaRow(GachaType::SoldierGacha, group, draw))
        return GachaSoldier(row->ValueIndex);
    Console::Error(fmt::format("DBSoldierGacha Error : {}", draw));
    return nullptr;
}

const DBItem* RollItem(int boxGroup) {
    const DBGacha* group = RollGacha(GachaType::BoxGacha, boxGroup);
    // Each stage passes a null on, so one message covers a gap at any of the three lookups.
    const DBGacha* row = group ? RollGacha(GachaType::ItemGacha, group->ValueIndex) : nullptr;
    const DBItem* item = row ? DBMgr::Get<DBItem>(row->ValueIndex) : nullptr;
    if (!item)
        Console::Error(fmt::format("The draw of box group {} found no item", boxGroup));
    return item;
}

const DBSoldier* GachaSoldier(int index) {
    const auto* soldier = DBMgr::Get<DBSoldier>(index);
    if (!soldier)
        Console::Error(fmt::format("DBSoldierGacha in SoldierIndex Error : {}", index));
    return soldier;
}

bool RollPercent(float percent) {
    // A chance of 12.9 counts as 12. The product is taken in 64 bits because a large percent would
    // overflow `int`.
    const std::int64_t hits = std::int64_t{Truncate(percent)} * (Constant::MaxRatio / 100);
    return hits > 0 && Constant::staticRandom.Next(0, Constant::MaxRatio) < hits;
}

GradeOdds SoldierOdds(int group) {
    GradeOdds odds{};
    AddOdds<DBSoldier>(odds, GachaType::SoldierGacha, group, 1);
    return odds;
}

GradeOdds ItemOdds(int boxGroup) {
    GradeOdds odds{};
    ForEachPrize(GachaType::BoxGacha, boxGroup, [&](int group, double chance) {
        // The two chances multiply: an item group at 0.5 with a grade at 0.2 adds 0.1. Groups
        // holding the same grade add up.
        AddOdds<DBItem>(odds, GachaType::ItemGacha, group, chance);
    });
    return odds;
}

} // namespace ruvenhall
