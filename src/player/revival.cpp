/*
 * Carries out a revival, which trades the current run for honor and a fresh start at stage 1.
 * `Revival` starts the effect, whose callback `CompleteRevival` pays out and resets the run, and
 * the loading cover's callback `RestartAfterRevival` brings the battle back. `m_reviving` stays
 * set from the first step to the last. The payout is computed from `m_Stage`, so it has to come
 * before the reset.
 */
#include "constants/constant.h"
#include "engine/console.h"
#include "foundation/db_records.h"
#include "foundation/util.h"
#include "player/arithmetic.h"
#include "player/notices.h"
#include "player/player_mgr.h"
#include "player/ports/battle_port.h"
#include "player/ports/growth_screens_port.h"
#include "player/ports/main_screen_port.h"
#include "player/ports/ranking_port.h"
#include "player/ports/reward_screens_port.h"
#include "player/ports/services_port.h"

#include <algorithm>
#include <utility>

namespace ruvenhall {

namespace {

constexpr int StagesPerTeamLevel = 100;
constexpr int StartingGold = 20;

// State 1 uploads at once and state 0 goes through the version check first. With any other state
// only the best soldier is cached.
void UploadRank(int serverState) {
    RankingPort& ranking = RankingPort::Get();
    ranking.CacheBestSoldier();
    if (serverState == 1)
        ranking.UploadRank();
    else if (serverState == 0)
        ranking.CheckVersionThenUploadRank();
}

} // namespace

BigInteger PlayerMgr::RevivalHonor() const {
    // Every ten stages from stage 31 on add one term of 100, 132, 168, 200, 236 ...: the terms grow by 34 on
    // average, and every second one is 2 short.
    const BigInteger terms = std::max(0, (m_Stage - Constant::RevivalStage) / 10);
    // Three terms give 300 + 102 - 2 = 400, which is 100 + 132 + 168.
    return Constant::DefaultRevivalHonor + 100 * terms + 17 * terms * (terms - 1) - terms / 2 * 2;
}

int PlayerMgr::RevivalHonorBonus() const {
    BigInteger percent = BigInteger(std::max(0, m_SoldierTeamLevel)) * 10;
    // Each attribute is truncated by itself before it is added, so two of 2.5 percent count as 4,
    // not 5.
    for (const auto& attribute : Attribute)
        if (attribute->DB && attribute->DB->Type == SkillType::Increase_Revival_Honor)
            percent += Truncate(attribute->Value());
    return CapToInt(percent);
}

BigInteger PlayerMgr::RevivalHonorWithBonus() const {
    const BigInteger honor = RevivalHonor();
    // Multiplying before dividing keeps small bonuses: 400 honor at 35 percent pays 540.
    return honor + honor * RevivalHonorBonus() / 100;
}

int PlayerMgr::RevivalBonusQuestGetPer() const {
    return std::clamp(m_RevivalCount, 0, Constant::MaxRevivalBonusQuestGetPer) * 100;
}

bool PlayerMgr::Revival() {
    // Further calls while a revival is under way start no second effect, so the honor is paid
    // once; they still return true.
    if (!std::exchange(m_reviving, true))
        RewardScreensPort::Get().PlayRevivalEffect([this] { CompleteRevival(); });
    return true;
}

void PlayerMgr::CompleteRevival() {
    MainScreenPort& mainScreen = MainScreenPort::Get();
    UpdateAchievement(AchievementType::Revival, 1);
    // The bonus still uses the old team level. A level earned by this run first counts at the next
    // revival.
    SetGoods(GoodsType::Honor, SpendType::Plus, RevivalHonorWithBonus());
    // Stage 250 earns level 2. The maximum below keeps a higher level from an earlier, longer run.
    const int earnedLevel = std::min(m_Stage / StagesPerTeamLevel, Constant::MaxSoldierTeamLevel);
    m_SoldierTeamLevel = std::max(m_SoldierTeamLevel, earnedLevel);
    LastHighStage = std::max(LastHighStage, m_Stage);
    // The ranking takes the squad as it stood at the end of the run.
    if (mainScreen.ShowsNickname())
        UploadRank(Connected_Server);
    mainScreen.ShowTeamLevel(m_SoldierTeamLevel);
    ServicesPort::Get().ReportRevivals(++m_RevivalCount);

    // The battle goes first because its units share the soldier records whose levels are reset
    // below.
    BattlePort::Get().AbandonBattle();
    m_Stage = 1;
    for (const auto* list : {&Soldier, &SoldierTeam})
        for (const auto& soldier : *list)
            soldier->Level = 1;
    m_Gold = 0;
    SetGold(GoodsType::Gold, SpendType::Plus, StartingGold);
    ResetQuests();
    BattlePort::Get().SetEnemyGold(EnemyGold());

    GrowthScreensPort::Get().ResetQuestTab();
    mainScreen.SelectTab(ContentsState::Quest);
    mainScreen.ShowLoadingCover([this] { RestartAfterRevival(); });
}

void PlayerMgr::RestartAfterRevival() {
    // From here on a new revival can be started.
    m_reviving = false;
    MainScreenPort& mainScreen = MainScreenPort::Get();
    ServicesPort::Get().ShowInterstitial();
    BattlePort::Get().RestartStage();
    RewardScreensPort::Get().CloseRevival();
    mainScreen.HideLoadingCover();
    mainScreen.StopStageFade();
    ShowToast(TextId::Revived);
    RewardScreensPort::Get().OpenPlayerInfo();
    mainScreen.SilenceRevivalReminder();

    // The count is read when the delay is over, not when the call is scheduled.
    CallLater(0.4f, [this] {
        if (m_RevivalCount == 2 || m_RevivalCount == 4 || m_RevivalCount == 8)
            RewardScreensPort::Get().AskForReview();
        ServicesPort::Get().LogRevival(m_RevivalCount);
    });
    // Passing false only builds the bytes and leaves the main save file alone. A failed backup is
    // logged and does not undo the revival.
    if (!Util::ByteArrayToFile(BackupFileName, AllSaveBytes(false)))
        Console::Error("Could not write the backup " + Util::pathForDocumentsFile(BackupFileName));
}

} // namespace ruvenhall
