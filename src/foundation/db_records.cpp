/*
 * Works out the prices of soldier grades, and turns the text cells of level records into big
 * numbers when they are asked for.
 */
#include "foundation/db_records.h"

#include "constants/constant.h"
#include "foundation/util.h"

namespace ruvenhall {
namespace {

// Rank 1 uses entry 0, so a soldier of rank 3 costs 5000 honor. A rank outside the range gives 0
// instead of reading past the array.
int PriceOfRank(int rank, const std::array<int, Constant::MaxRank>& prices) {
    return rank >= 1 && rank <= Constant::MaxRank ? prices[rank - 1] : 0;
}

} // namespace

int DBSoldier::BuyHonorPrice() const {
    return PriceOfRank(Rank, {100, 500, 5000, 25'000, 100'000, 500'000});
}

int DBSoldier::BuySoulStonePrice() const {
    return PriceOfRank(Rank, {5, 15, 30, 300, 1200, 3000});
}

DBLevel::DBLevel(int index, std::string price, std::string inc)
    : Index(index), S_Price(std::move(price)), S_Inc(std::move(inc)) {}

const std::vector<BigInteger>& DBLevel::Price() const {
    if (m_Price.empty()) {
        // The list is kept only when it is complete, so that a bad cell fails every read alike.
        std::vector<BigInteger> prices(Constant::MaxRank, Util::ParseBigInteger(S_Price, 10));
        // Each grade costs a tenth more than the one before, rounded down at every step: 1000,
        // 1100, 1210, 1331, 1464. Multiplying before dividing keeps the fraction out of
        // whole-number arithmetic.
        for (std::size_t i = 1; i < prices.size(); ++i)
            prices[i] = prices[i - 1] * 110 / 100;
        m_Price = std::move(prices);
    }
    return m_Price;
}

BigInteger DBLevel::BigInc() const {
    return Util::ParseBigInteger(S_Inc, 10);
}

BigInteger LevelValue::BigInc() const {
    return Util::ParseBigInteger(S_Inc, 10);
}

} // namespace ruvenhall
