#pragma once

#include <vector>

namespace ruvenhall {

/// A reward that has been paid, as the box screen presents it. 0 means nothing of that kind.
struct RewardInfo {
    /// The opened box, or the group of a shop draw.
    int BoxIndex = 0;
    /// The honor, or for a shop draw its soul stones.
    int Honor = 0;
    int Carat = 0;
    int ItemIndex = 0;
    int SoldierIndex = 0;

    bool operator==(const RewardInfo&) const = default;
};

/// What several boxes paid together.
struct RewardInfo2 {
    int Honor = 0;
    int Carat = 0;
    /// One item for each box, in opening order.
    std::vector<int> ItemIndex;
};

} // namespace ruvenhall
