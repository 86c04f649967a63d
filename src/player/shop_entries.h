#pragma once

#include <array>
#include <string_view>

namespace ruvenhall {

/// The shop numbers that the rules and the shop's screens know by name.
namespace ShopNum {

inline constexpr int RemoveAds = 6;
inline constexpr int SmallestCaratPack = 7;
inline constexpr int LargestCaratPack = 12;
inline constexpr int NormalPackage = 13;
inline constexpr int SpecialPackage = 14;
inline constexpr int OneTimePackage = 15;
inline constexpr int DailyFreeCarat = 22;
inline constexpr int AdFreePackage = 23;

} // namespace ShopNum

/// An entry that costs money. Player support grants the same goods under the same number.
struct Product {
    int num;
    /// What its analytics events begin with.
    std::string_view name;
    int carat = 0;
    /// It comes with this many soldier tickets and as many item tickets, of this rank.
    int tickets = 0;
    int ticketRank = 1;
};

inline constexpr std::array<Product, 11> Products{{
    {ShopNum::RemoveAds, "removeads"},
    {7, "jewel_300", 300},
    {8, "jewel_550", 550},
    {9, "jewel_1200", 1200},
    {10, "jewel_3900", 3900},
    {11, "jewel_7000", 7000},
    {12, "jewel_17000", 17'000},
    {ShopNum::NormalPackage, "package_normal", 5000, 2, 2},
    {ShopNum::SpecialPackage, "package_special", 14'000, 2, 3},
    {ShopNum::OneTimePackage, "package_OneTime", 1000, 1, 3},
    {ShopNum::AdFreePackage, "package_AdFree", 0, 1, 2},
}};

/// Null for a shop number that costs no money.
constexpr const Product* FindProduct(int num) {
    for (const Product& product : Products)
        if (product.num == num)
            return &product;
    return nullptr;
}

/// The three ranks of one kind of shop draw, whose shop numbers and gacha groups both count up.
struct DrawKind {
    static constexpr int Ranks = 3;

    int firstNum;
    int firstGroup;
    /// The soul stones that come with a draw of rank 1; each further rank doubles them.
    int firstBonus;

    /// 1 to 3, or 0 for a group or a shop number that is none of the three.
    int Rank(int group) const {
        return group >= firstGroup && group < firstGroup + Ranks ? group - firstGroup + 1 : 0;
    }
    int RankOfEntry(int num) const { return Rank(Group(num - firstNum + 1)); }
    int Group(int rank) const { return firstGroup + rank - 1; }
    int Bonus(int rank) const { return rank == 0 ? 0 : firstBonus << (rank - 1); }
};

inline constexpr DrawKind SoldierDraws{.firstNum = 16, .firstGroup = 3, .firstBonus = 40};
inline constexpr DrawKind ItemDraws{.firstNum = 19, .firstGroup = 301, .firstBonus = 20};

} // namespace ruvenhall
