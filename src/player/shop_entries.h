#pragma once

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
