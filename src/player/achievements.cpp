/*
 * Moves achievements forward and pays for finished ones. `UpdateAchievement` gathers the
 * unfinished records of one type as a chain of steps, then either measures them against a total or
 * fills them one after another, and rebuilds the lists that are open. `RewardAchievement` pays a
 * finished record once and hands the amount to the reward screen. The doubling and the carat
 * effect read the amount back from that screen, so they do nothing for it unless a reward is being
 * presented.
 */
#include "foundation/db_records.h"
#include "player/player_mgr.h"
#include "player/ports/main_screen_port.h"
#include "player/ports/reward_screens_port.h"

#include <algorithm>

namespace ruvenhall {

namespace {

using Chain = std::vector<AchievementCellData*>;

/// The achievements of one type and list that still take progress, in the order in which they take it.
Chain OpenChain(const PlayerMgr& player, AchievementType type, AchievementSubType list) {
    // The chain borrows its records from `player.Achievement`, so it must not outlive a change to
    // that list. Finished steps are left out, which is why progress never reopens them.
    Chain chain;
    for (const auto& achievement : player.Achievement)
        if (!achievement->Success && achievement->DB->Type == type && achievement->DB->SubType == list)
            chain.push_back(achievement.get());
    // Surplus runs from one normal step to the next, so these must follow the table's order
    // whatever the order of the player's records. The daily ones keep the list's order.
    if (list == AchievementSubType::Normal)
        std::ranges::stable_sort(chain, {}, [](const AchievementCellData* step) { return step->DB->Index; });
    return chain;
}

void Reach(AchievementCellData& achievement) {
    // Shows the goal itself, not a figure beyond it. `Reward` stays unset, since the player has
    // yet to claim.
    achievement.Condition = achievement.DB->Count;
    achievement.Success = true;
    MainScreenPort::Get().RefreshBadges();
}

/// Every step measures the same figure, which may also fall.
void MeasureProgress(const Chain& chain, const BigInteger& figure) {
    // With goals of 10, 20 and 30, a figure of 25 finishes the first two, writes 25 into the third
    // and stops.
    for (AchievementCellData* step : chain) {
        if (figure < step->DB->Count) {
            step->Condition = figure.ToInt();
            return;
        }
        Reach(*step);
    }
}

/// Each step uses up its goal and passes the surplus on.
void AddProgress(const Chain& chain, BigInteger amount) {
    // With goals of 10 and 20 and a first step at 4, an amount of 9 makes 13: the first step is
    // finished and the second gets the surplus of 3. What is left after the last step is dropped.
    for (AchievementCellData* step : chain) {
        amount += step->Condition;
        if (amount < step->DB->Count) {
            step->Condition = amount.ToInt();
            return;
        }
        amount -= step->DB->Count;
        Reach(*step);
    }
}

void RefreshOpenListsCarat() {
    RewardScreensPort& screens = RewardScreensPort::Get();
    // Daily is the fallback, even when neither list is open.
    const bool normal = screens.IsAchievementListOpen(AchievementSubType::Normal);
    screens.RefreshAchievementCarat(normal ? AchievementSubType::Normal : AchievementSubType::Daily);
}

} // namespace

void PlayerMgr::UpdateAchievement(AchievementType type, const BigInteger& count) {
    constexpr std::array lists{AchievementSubType::Normal, AchievementSubType::Daily};
    if (type == AchievementType::StageClear) {
        // The count is the stage reached, a total and not an increase, so it is measured. Only the
        // normal list takes it.
        MeasureProgress(OpenChain(*this, type, AchievementSubType::Normal), count);
    } else if (type != AchievementType::None) {
        // Both lists get the full count; neither uses up the other's share.
        for (const AchievementSubType list : lists)
            AddProgress(OpenChain(*this, type, list), count);
    }

    RewardScreensPort& screens = RewardScreensPort::Get();
    for (const AchievementSubType list : lists)
        if (screens.IsAchievementListOpen(list))
            screens.RebuildAchievementList(list);
}

void PlayerMgr::RewardAchievement(std::shared_ptr<AchievementCellData> celldata, AchievementSubType type) {
    if (!celldata->Success || celldata->Reward)
        return;

    const int carat = celldata->DB->RewardCarat;
    const bool daily = type == AchievementSubType::Daily;
    const bool allClear = celldata->DB->Type == AchievementType::DailyAllClear;
    // The first flag keeps this gain out of the `CaratGet` achievements, and the second shows the
    // new balance at once.
    SetGoods(GoodsType::Carat, SpendType::Plus, carat, false, true);
    celldata->Reward = true;
    // Claiming a daily achievement, not finishing it, counts towards the all-clear. The
    // all-clear's own claim is excepted, or it would count towards itself.
    if (daily && !allClear)
        UpdateAchievement(AchievementType::DailyAllClear, 1);

    RewardScreensPort& screens = RewardScreensPort::Get();
    screens.PresentReward(UIBoxRewardState::SingleCarat, {.Carat = carat});
    if (daily && allClear)
        screens.RefreshDailyAllClear();
    else if (type != AchievementSubType::None)
        screens.RebuildAchievementList(type);
    MainScreenPort::Get().RefreshBadges();
}

void PlayerMgr::RewardAchievementDouble() {
    const auto reward = RewardScreensPort::Get().PresentedReward();
    if (!reward)
        return;
    // Pays the presented amount a second time: a reward of 30 comes to 60 in all.
    SetGoods(GoodsType::Carat, SpendType::Plus, reward->Carat);
    RewardScreensPort::Get().PresentDoubledCarat(reward->Carat);
}

void PlayerMgr::RewardAchievement_DirectCarat() {
    RefreshOpenListsCarat();
    const auto reward = RewardScreensPort::Get().PresentedReward();
    // Pays nothing. `GoodsDirect2` ignores its argument and redraws the balance, so 0 does no harm
    // when no reward is presented.
    GoodsDirect2(reward ? reward->Carat : 0);
    if (reward)
        GoodsDirect(MainScreenPort::Get().GoodsIcon(GoodsType::Carat), GoodsType::Carat, reward->Carat);
}

void PlayerMgr::RewardAchievementDouble_Direct(int /*pluscarat*/) {
    RefreshOpenListsCarat();
}

} // namespace ruvenhall
