#include "player/gacha.h"

#include "constants/constant.h"
#include "engine/console.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"

#include <fmt/format.h>

namespace ruvenhall {

namespace {

int Draw() {
    return Util::staticRandom.Next(0, Constant::MaxRatio);
}

} // namespace

const DBGacha* GachaRow(GachaType type, int group, int draw) {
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

} // namespace ruvenhall
