/*
 * Advances the game's own clock and what hangs on it. `SetGameTime` adds the elapsed seconds, runs
 * down the boosts, looks for a due quest payout about once a game second and starts the daily
 * reset when the date changes. `ChangeTime` sets the clock to the device's time instead. The
 * dungeon check compares against the same clock.
 */
#include "constants/constant.h"
#include "engine/tween.h"
#include "foundation/db_records.h"
#include "foundation/util.h"
#include "player/arithmetic.h"
#include "player/player_mgr.h"
#include "player/ports/main_screen_port.h"
#include "runtime/scene_mgr.h"

#include <cmath>

namespace ruvenhall {

namespace {

/// Pays one pass of a running automated quest. Without one, the payout stays due.
void PayRandomQuest(PlayerMgr& player) {
    // The attribute shortens the wait by whole seconds. A wait of exactly zero pays nothing.
    const double period = static_cast<double>(Constant::DefaultRandGetQuestTime) -
                          Truncate(player.AttributeValue(SkillType::Increase_Get_Quest));
    if (period == 0)
        return;

    std::vector<const QuestCellData*> running;
    for (const auto& quest : player.Quest)
        if (quest->Auto == 1 && quest->EndTimeTick != 0)
            running.push_back(quest.get());
    // `RandGetQuest` is left in the past, so the next check tries again.
    if (running.empty())
        return;

    // One running quest, chosen at random, pays for them all.
    player.SetGold(GoodsType::Gold, SpendType::Plus, Util::ShuffleList(running).front()->CalcGetGold());
    player.RandGetQuest = player.GameTime.AddSeconds(period);
}

} // namespace

void PlayerMgr::SetGameTime(double second) {
    GameTime = GameTime.AddSeconds(second);
    for (double* secondsLeft : {&GameSpeedUpTime, &GameGoldUpTime, &GameAtkupTime})
        if (*secondsLeft > 0)
            *secondsLeft -= second;

    // However long the step, it brings one check and so at most one payout.
    if (SecondCheck < GameTime) {
        SecondCheck = GameTime.AddSeconds(1);
        if (RandGetQuest < GameTime)
            PayRandomQuest(*this);
    }
    // The reset moves `m_InitializeTime` to the present, so it runs once per date, and once for
    // several days skipped.
    if (GameTime.Date() > m_InitializeTime.Date())
        DailyInitialize();
}

void PlayerMgr::ChangeTime() {
    GameTime = DateTime::Now();
}

void PlayerMgr::CallLater(float seconds, std::function<void()> call) const {
    // The delay grows with the time scale: 2 seconds at a scale of 1.5 are handed over as 3.
    Tween::DelayedCall(SceneMgr::Instance().Owner(), seconds * NowTimeScale, std::move(call));
}

bool PlayerMgr::DailyInitialize() {
    m_FreeHonorCount = 0;
    for (const auto& achievement : Achievement) {
        if (achievement->DB->SubType != AchievementSubType::Daily)
            continue;
        // Finished rewards that were not claimed are lost here as well.
        achievement->Condition = 0;
        achievement->Success = false;
        achievement->Reward = false;
    }
    m_daily_free_carat = 0;
    m_InitializeTime = GameTime;
    MainScreenPort::Get().RefreshBadges();
    return true;
}

int PlayerMgr::MaxDungeonEntries() const {
    const AttributeCellData* attribute = FirstAttribute(SkillType::Increase_DungeonCount);
    // An attribute of 2.7 gives 3 entries; without one there is a single entry.
    return Truncate(std::trunc(attribute ? attribute->Value() : 0) + 1);
}

bool PlayerMgr::CheckEnterDungeon() const {
    // With 3 entries, `m_LastDungeonTime` may lie up to two entry periods ahead of the clock. With
    // one, it must have been reached.
    const double reserve = (MaxDungeonEntries() - 1.0) * Constant::DungeonEnterTimeSec;
    return (m_LastDungeonTime - GameTime).TotalSeconds() <= reserve;
}

} // namespace ruvenhall
