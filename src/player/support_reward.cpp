/*
 * Pays out a reward named by a numeric code. GrantSupportReward tries the code as a shop product,
 * then as a plain amount from the ladder tables, then as a ticket of some rank, then as one of two
 * fixed gold sums; the first match wins, so a product hides any later meaning of its code.
 */
#include "player/support_reward.h"

#include "foundation/util.h"
#include "player/player_mgr.h"
#include "player/shop_entries.h"

#include <array>
#include <span>

namespace ruvenhall {

namespace {

constexpr int FirstSoldierTicket = 401;
constexpr int FirstItemTicket = 404;

constexpr std::array Carats{100, 500, 1000, 2000, 3000, 5000, 10'000, 20'000, 30'000, 50'000, 100'000};
// The last two are out of order, and support knows them by these codes.
constexpr std::array Honors{1000,    5000,    10'000,  20'000,    30'000,      50'000,    100'000,
                            200'000, 300'000, 500'000, 1'000'000, 100'000'000, 10'000'000};
constexpr std::array SoulStones{10, 50, 100, 200, 300, 500, 1000, 2000, 3000, 5000, 10'000};

struct Ladder {
    int firstCode;
    GoodsType goods;
    std::span<const int> amounts;
};

// The codes of a ladder run on from firstCode without gaps, one for each amount in order, so 203
// pays 10,000 Honor. An amount inserted before the end would shift the meaning of the codes after
// it.
constexpr std::array<Ladder, 3> Ladders{{
    {101, GoodsType::Carat, Carats},
    {201, GoodsType::Honor, Honors},
    {301, GoodsType::SoulStone, SoulStones},
}};

void GrantProduct(PlayerMgr& player, const Product& product) {
    if (product.carat > 0)
        player.SetGoods(GoodsType::Carat, SpendType::Plus, product.carat, false, true);
    // One count and one rank serve both kinds of ticket, so a product pays equally many of each.
    player.SoldierTicket(product.ticketRank) += product.tickets;
    player.ItemTicket(product.ticketRank) += product.tickets;
    if (product.num == ShopNum::RemoveAds)
        player.m_AdFree = true;
    if (product.num == ShopNum::AdFreePackage)
        player.m_AdFreePackageBuy = true;
}

} // namespace

std::optional<GoodsAmount> AmountOfRewardCode(int code) {
    // The lower bound is tested first, which keeps the index from going negative. Code 305 gives
    // index 4, 300 soul stones; 112 gives index 11, just past the eleven carat amounts, and falls
    // through to nothing.
    for (const Ladder& ladder : Ladders)
        if (code >= ladder.firstCode && code - ladder.firstCode < std::ssize(ladder.amounts))
            return GoodsAmount{ladder.goods, ladder.amounts[code - ladder.firstCode]};
    return std::nullopt;
}

void GrantSupportReward(int code) {
    PlayerMgr& player = PlayerMgr::Instance();
    if (const Product* product = FindProduct(code))
        GrantProduct(player, *product);
    else if (const auto plain = AmountOfRewardCode(code))
        player.SetGoods(plain->goods, SpendType::Plus, plain->amount, false, true);
    else if (code >= FirstSoldierTicket && code < FirstSoldierTicket + DrawKind::Ranks)
        ++player.SoldierTicket(code - FirstSoldierTicket + 1);
    else if (code >= FirstItemTicket && code < FirstItemTicket + DrawKind::Ranks)
        ++player.ItemTicket(code - FirstItemTicket + 1);
    else if (code == 501)
        player.SetGold(GoodsType::Gold, SpendType::Plus, Util::ParseBigInteger("100t"));
    else if (code == 502)
        player.SetGold(GoodsType::Gold, SpendType::Plus, Util::ParseBigInteger("23.3z"));
    // This runs for an unknown code too.
    player.SaveData_Able = true;
}

} // namespace ruvenhall
