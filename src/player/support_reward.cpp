#include "player/support_reward.h"

#include "foundation/util.h"
#include "player/player_mgr.h"

#include <algorithm>
#include <array>
#include <span>

namespace ruvenhall {

namespace {

constexpr int RemoveAds = 6;
constexpr int AdFreePackage = 23;
constexpr int FirstSoldierTicket = 401;
constexpr int FirstItemTicket = 404;
constexpr int TicketRanks = 3;

/// A product of the shop, which holds `tickets` soldier tickets and as many item tickets.
struct Bundle {
    int code;
    int carat;
    int tickets = 0;
    int ticketRank = 1;
};

constexpr std::array<Bundle, 10> Bundles{{
    {7, 300},
    {8, 550},
    {9, 1200},
    {10, 3900},
    {11, 7000},
    {12, 17'000},
    {13, 5000, 2, 2},
    {14, 14'000, 2, 3},
    {15, 1000, 1, 3},
    {AdFreePackage, 0, 1, 2},
}};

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

constexpr std::array<Ladder, 3> Ladders{{
    {101, GoodsType::Carat, Carats},
    {201, GoodsType::Honor, Honors},
    {301, GoodsType::SoulStone, SoulStones},
}};

void GrantBundle(PlayerMgr& player, const Bundle& bundle) {
    if (bundle.carat > 0)
        player.SetGoods(GoodsType::Carat, SpendType::Plus, bundle.carat, false, true);
    player.SoldierTicket(bundle.ticketRank) += bundle.tickets;
    player.ItemTicket(bundle.ticketRank) += bundle.tickets;
    if (bundle.code == AdFreePackage)
        player.m_AdFreePackageBuy = true;
}

} // namespace

std::optional<GoodsAmount> AmountOfRewardCode(int code) {
    for (const Ladder& ladder : Ladders)
        if (code >= ladder.firstCode && code - ladder.firstCode < std::ssize(ladder.amounts))
            return GoodsAmount{ladder.goods, ladder.amounts[code - ladder.firstCode]};
    return std::nullopt;
}

void GrantSupportReward(int code) {
    PlayerMgr& player = PlayerMgr::Instance();
    if (code == RemoveAds)
        player.m_AdFree = true;
    else if (const auto bundle = std::ranges::find(Bundles, code, &Bundle::code); bundle != Bundles.end())
        GrantBundle(player, *bundle);
    else if (const auto plain = AmountOfRewardCode(code))
        player.SetGoods(plain->goods, SpendType::Plus, plain->amount, false, true);
    else if (code >= FirstSoldierTicket && code < FirstSoldierTicket + TicketRanks)
        ++player.SoldierTicket(code - FirstSoldierTicket + 1);
    else if (code >= FirstItemTicket && code < FirstItemTicket + TicketRanks)
        ++player.ItemTicket(code - FirstItemTicket + 1);
    else if (code == 501)
        player.SetGold(GoodsType::Gold, SpendType::Plus, Util::ParseBigInteger("100t"));
    else if (code == 502)
        player.SetGold(GoodsType::Gold, SpendType::Plus, Util::ParseBigInteger("23.3z"));
    player.SaveData_Able = true;
}

} // namespace ruvenhall
