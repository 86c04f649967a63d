/*
 * Pays the player for the time between logout and now. IdleAction turns the absence into seconds,
 * from which StagesGained, RollBoxes and QuestGold work out stages, boxes and gold, and then shows
 * the result on the reward screen. Stages are added first, because the number of box rolls follows
 * from them. CheckHighStage uses the same pace to estimate how long the squad can still climb.
 */
#include "constants/constant.h"
#include "foundation/db_records.h"
#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "player/ports/reward_screens_port.h"

#include <fmt/format.h>

#include <algorithm>

namespace ruvenhall {

namespace {

constexpr TimeSpan ShortAbsence(5 * TimeSpan::TicksPerMinute);
/// The squad gains `Constant::MinuteIdleStage` stages in this time.
constexpr int SecondsPerStep = 90;
constexpr int StagesPerBox = 10;
constexpr std::int64_t MaxGoldSeconds = 86'400;

int SquadLevel(const PlayerMgr& player) {
    int level = 0;
    for (const auto& soldier : player.Soldier)
        level = std::max(level, soldier->EffectiveLevel());
    return level;
}

/// The squad never gets past the level of its strongest soldier.
int StagesGained(const PlayerMgr& player, std::int64_t seconds) {
    const int room = std::max(0, std::min(SquadLevel(player), Constant::Max_LimitLevel) - player.m_Stage);
    // Both limits count whole steps. If a step were 2 stages, 1000 seconds would allow 11 steps
    // and a room of 15 stages 7, giving 14 stages.
    const auto steps = std::min<std::int64_t>(seconds / SecondsPerStep, room / Constant::MinuteIdleStage);
    return static_cast<int>(steps) * Constant::MinuteIdleStage;
}

/// Returns how many boxes of grade 1 to 4 dropped.
std::array<int, 4> RollBoxes(PlayerMgr& player, int rolls) {
    std::array<int, 4> boxes{};
    for (int i = 0; i < rolls; ++i) {
        const int box = player.RewardOffLineStage();
        // A negative result ends the rolls early; 0 or a grade above 4 uses up a roll without
        // counting.
        if (box < 0)
            break;
        if (box >= 1 && box <= std::ssize(boxes))
            ++boxes[box - 1];
    }
    return boxes;
}

BigInteger QuestGold(const PlayerMgr& player, std::int64_t seconds) {
    BigInteger gold;
    // Pays automatic quests for full rounds within one day at most: 100 seconds hold 2 rounds of a
    // 40-second quest.
    for (const auto& quest : player.Quest)
        if (quest->Auto != 0 && quest->DB->Time > 0)
            gold += quest->CalcGetGold() * (std::min(seconds, MaxGoldSeconds) / quest->DB->Time);
    return gold;
}

} // namespace

bool PlayerMgr::IdleAction() {
    const TimeSpan away = GameTime - LogoutTime;
    // A clock that was set back gives a negative span and lands here too.
    if (away <= ShortAbsence) {
        ResumeTutorial();
        return true;
    }

    const std::int64_t seconds = away.Ticks() / TimeSpan::TicksPerSecond;
    const int gained = StagesGained(*this, seconds);
    m_Stage += gained;
    const auto boxes = RollBoxes(*this, gained / StagesPerBox);
    const BigInteger gold = QuestGold(*this, seconds);
    if (gold != 0)
        SetGold(GoodsType::Gold, SpendType::Plus, gold);

    // Hours are not wrapped at 24, so two days show as 48.
    const std::string time = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, away.Minutes(), away.Seconds());
    RewardScreensPort::Get().PresentOfflineReward(time, ShortBalanceText(gold), boxes);
    return true;
}

float PlayerMgr::CheckHighStage() const {
    constexpr float minutesPerStage = SecondsPerStep / 60.0f / Constant::MinuteIdleStage;
    const int level = SquadLevel(*this);
    // Returns -1 when the stage has already reached the squad's level.
    return m_Stage < level ? static_cast<float>(level - m_Stage) * minutesPerStage : -1;
}

} // namespace ruvenhall
