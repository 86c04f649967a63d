/*
 * Works out the numbers that follow from a soldier's level, enchant, rank and stars: the level it
 * fights at, its prices and its star bonuses. The methods change nothing and read the record as it
 * stands, so a price must be asked for before the step it pays for is applied. HasStars decides in
 * each of them whether the star formula or the plain one holds.
 */
#include "player/soldier_cell_data.h"

#include "constants/constant.h"
#include "foundation/db_records.h"
#include "player/arithmetic.h"
#include "player/player_mgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

namespace ruvenhall {

namespace {

// A star count outside 1 to the maximum is priced as if there were no stars and earns no passive
// bonus.
bool HasStars(int transcend) {
    return transcend >= 1 && transcend <= Constant::MaxSoldierTranscend;
}

/// What one star adds to a passive skill, in tenths of a percent.
int TenthsPerStar(SkillType type) {
    using enum SkillType;
    switch (type) {
    case Increase_Attack_All:
    case Increase_HP_All:
    case Increase_SkillDamage_All:
    case Increase_CriticalDamage_All:
    case Increase_HealRecovery_All:
        return 60;
    case Increase_Attack_Me:
    case Increase_HP_Me:
    case Increase_SkillDamage_Me:
    case Increase_CriticalDamage_Me:
    case Increase_HealRecovery_Me:
        return 120;
    case Decrease_Damage_All:
        return 45;
    case Decrease_Damage_Me:
        return 80;
    case Increase_Critical_All:
    case Increase_SkillInvoke_All:
        return 3;
    case Increase_Critical_Me:
    case Increase_SkillInvoke_Me:
        return 6;
    default:
        return 0;
    }
}

} // namespace

int SoldierCellData::EffectiveLevel() const {
    // Stars make each enchant level worth more: level 10 with enchant 5 and 2 stars gives 10 + 9 *
    // 5 + 400 = 455.
    const int perEnchant = HasStars(Transcend) ? 3 * (Transcend + 1) : 3;
    // The sum is made in 64 bits so that it can be clamped before it is narrowed to int.
    const std::int64_t level = Level + std::int64_t{perEnchant} * Enchant + std::int64_t{200} * Transcend;
    return static_cast<int>(std::clamp<std::int64_t>(level, 0, std::numeric_limits<int>::max()));
}

BigInteger SoldierCellData::CalcLevelUpPrice(const BigInteger& price) const {
    return Discounted(price, PlayerMgr::Instance().BonusSum(SkillType::Decrease_SoldierLevelup));
}

int SoldierCellData::EnchantPrice() const {
    // Each enchant level adds `step` percent of the base. Rank 4 at enchant 3 costs 1000 * (20 * 3
    // + 100) / 100 = 1600. BigInteger keeps the product from overflowing before the cap.
    const auto price = [this](int base, int step) {
        return CapToInt(base * (step * BigInteger(Enchant) + 100) / 100);
    };
    switch (DB->Rank) {
    case 2:
        return price(200, 5);
    case 3:
        return price(400, 5);
    case 4:
        return price(1000, 20);
    case 5:
        return price(2000, 40);
    case 6:
        return HasStars(Transcend) ? price(5000 * (Transcend + 1), Transcend <= 5 ? 100 : 140)
                                   : price(6000, 60);
    default:
        return price(100, 5);
    }
}

int SoldierCellData::UpgradePrice() const {
    if (DB->Rank == Constant::MaxRank)
        return HasStars(Transcend) ? 25'000 * (Transcend + 1) : 30'000;
    // Indexed by rank less one, so rank 3 costs 2000; a rank outside the table falls back to 500.
    constexpr std::array prices{500, 1000, 2000, 5000, 10'000};
    return DB->Rank >= 1 && DB->Rank <= std::ssize(prices) ? prices[DB->Rank - 1] : prices[0];
}

int SoldierCellData::TranscendBonusTenths(SkillType passivetype) const {
    // The bonuses stop growing at the fifth star.
    return HasStars(Transcend) ? TenthsPerStar(passivetype) * std::min(Transcend, 5) : 0;
}

std::string SoldierCellData::TranscendShowData(SkillType passivetype) const {
    // Three stars on Decrease_Damage_All give 45 * 3 = 135 tenths, shown as +13.5%.
    const int tenths = TranscendBonusTenths(passivetype);
    return tenths == 0 ? "" : fmt::format("{}+{}%", Constant::BottomTabActiveColor, tenths / 10.0);
}

} // namespace ruvenhall
