/*
 * Works out, at the moment of each call, what quests, items and attributes cost, yield or are
 * worth, and holds the constructors and JSON forms that need full types. The quest methods combine
 * the design record with the bonuses that `PlayerMgr` sums up, so a result can change between two
 * calls. The item and attribute methods depend only on their own record and level. Large products
 * are formed as `BigInteger` and brought down to `int` by `CapToInt` at the end.
 */
#include "player/records.h"

#include "foundation/db_mgr.h"
#include "foundation/json.h"
#include "player/arithmetic.h"
#include "player/player_mgr.h"

#include <algorithm>
#include <array>

namespace ruvenhall {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MyPayList, Paylist)

BigInteger QuestCellData::CalcUpgradeGold() const {
    return Discounted(DB->UpgradeGold, PlayerMgr::Instance().BonusSum(SkillType::Decrease_QuestUpgradeGold));
}

BigInteger QuestCellData::CalcGetGold() const {
    const PlayerMgr& player = PlayerMgr::Instance();
    const float bonus =
        player.BonusSum(SkillType::Increase_QuestGold) + static_cast<float>(player.RevivalBonusQuestGetPer());
    // The upgrade levels add to the base yield before the bonus applies: 10 base gold, 5 per level
    // and level 3 make 25. The division comes last so that rounding happens once.
    return (DB->GetGold + DB->AddGold * UpgradeLevel) * PercentFactor(bonus) / 100;
}

BigInteger QuestCellData::CalcOpenGold() const {
    return Discounted(DB->OpenGold, PlayerMgr::Instance().BonusSum(SkillType::Decrease_QuestOpenGold));
}

int QuestCellData::CalcEndTime() const {
    const float bonus = PlayerMgr::Instance().BonusSum(SkillType::Decrease_QuestTime);
    // The bonus speeds the pass up instead of cutting seconds off: a bonus of 25 turns 100 seconds
    // into 80, and 100 halves them.
    return std::max(1, Truncate(static_cast<float>(DB->Time) / (bonus / 100 + 1)));
}

void QuestCellData::StartRun() {
    // The end is fixed here, so a bonus gained later shortens only the next pass.
    EndTimeTick = PlayerMgr::Instance().GameTime.AddSeconds(CalcEndTime()).Ticks();
}

ItemCellData::ItemCellData(const DBItem* db)
    : DB(db), skill(db ? DBMgr::Get<DBSkill>(db->SkillIndex) : nullptr), Level(1) {}

int ItemCellData::CellPrice() const {
    const int copy = DB->Rank * 300;
    if (Count >= 1)
        return copy;
    // At level 1 the level part is 0. Rank 2 at level 3 gives 600 + 6 * 1000 = 6600.
    return CapToInt(copy + (BigInteger(Level) * Level - Level) * (DB->Rank * DB->Rank * 250));
}

int ItemCellData::HonorLevelUpPrice() const {
    return CapToInt((BigInteger(Level) * Level - Level + 2) * (DB->Rank * DB->Rank * 250));
}

int ItemCellData::NeedLevelUpItemCount() const {
    return std::min(Level, 10);
}

int ItemCellData::BuySoulStonePrice() const {
    constexpr std::array prices{10, 20, 30, 150, 600, 1500};
    return DB->Rank >= 1 && DB->Rank <= std::ssize(prices) ? prices[DB->Rank - 1] : 0;
}

int ItemCellData::CaratLevelUpPrice() const {
    return 10;
}

float ItemCellData::EnchantCaratPercent() const {
    return 100 - 2.5f * static_cast<float>(Level);
}

float ItemCellData::EnchantHonorPercent() const {
    return 100 - 3 * static_cast<float>(Level);
}

float AttributeCellData::Value() const {
    return DB ? SkillValue(*DB, Level) : 0;
}

int AttributeCellData::UpgradePrice() const {
    const BigInteger level = Level;
    // The factor grows by triangular numbers: 1 at level 0, 2 at level 1, 7 at level 3.
    if (DB->Goods != GoodsType::Carat)
        return CapToInt(DB->DefaultUpgradePrice * (1 + level * (level + 1) / 2));
    // This is a range over the enum, so the order of the `SkillType` values decides which carat
    // prices rise by 10 a level.
    const bool rises =
        DB->Type >= SkillType::Decrease_QuestTime && DB->Type <= SkillType::Decrease_SoldierLevelup;
    return CapToInt(DB->DefaultUpgradePrice + level * (rises ? 10 : 0));
}

ShopCellData::ShopCellData(int num, std::string name, std::string info, int spritenum, ShopTabType type,
                           bool isfree, GoodsType buygood, int buygoodsvalue)
    : Num(num),
      Name(std::move(name)),
      Info(std::move(info)),
      SpriteNum(spritenum),
      Type(type),
      IsFree(isfree),
      BuyGoods(buygood),
      BuyGoodsValue(buygoodsvalue) {}

MyPayList MyPayList::FromJson(std::string_view json) {
    return Json::Read<MyPayList>(json);
}

std::string MyPayList::ToJson() const {
    return Json::Write(*this);
}

} // namespace ruvenhall
