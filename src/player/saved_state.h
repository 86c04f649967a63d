#pragma once

#include "player/records.h"
#include "player/soldier_cell_data.h"

#include <array>
#include <cstdint>
#include <string>

namespace Common {
struct Flat_All_DataT;
}

namespace ruvenhall {

/// One slot of the reminders that the device shows while the game is closed.
struct Reminder {
    /// Scheduled and not yet cancelled.
    bool on = false;
    int id = 0;
    /// When it fires, in the device's local time.
    DateTime time;
};

/// The stages whose clearing is reported once in a player's life.
inline constexpr std::array StageClearMilestones{50, 100, 150, 200, 300, 400, 500};

/// The part of `PlayerMgr` that a save holds. A load builds a whole new one, and only then replaces the old.
struct SavedState {
    BigInteger m_Gold;
    BigInteger m_Honor_New;
    BigInteger m_Carat_New;
    BigInteger m_SoulStone_New;
    /// All honor ever gained.
    BigInteger m_AccumulateHonor_New;
    /// The 32-bit balances of old versions. They are still written, and stay 0.
    int m_Honor = 0;
    int m_Carat = 0;
    int m_SoulStone = 0;
    int m_AccumulateHonor = 0;
    /// The balances are in their `BigInteger` forms.
    bool m_newGoodsChange = true;

    /// The free draws of rank 1, 2 and 3; `SoldierTicket` and `ItemTicket` reach them by rank.
    std::array<int, 3> soldierTickets{};
    std::array<int, 3> itemTickets{};
    int& SoldierTicket(int rank) { return soldierTickets.at(rank - 1); }
    int& ItemTicket(int rank) { return itemTickets.at(rank - 1); }

    /// 1 once the two story pages have been shown.
    int Story = 0;
    /// The finished `TutorialType` steps, one bit each.
    int m_Tutorial = 0;
    int m_Stage = 0;
    int m_HighStage = 0;
    /// The best stage from which the player has revived; 0 before the first revival.
    int LastHighStage = 0;
    int m_RevivalCount = 0;
    int m_SoldierTeamLevel = 0;
    /// The quest that is offered for automation next.
    int m_AutoQuestIndex = 0;
    /// Only the quest after this one can be opened.
    int m_LastOpenQuestIndex = 0;
    /// Which of `StageClearMilestones` have been reported.
    std::array<bool, StageClearMilestones.size()> m_stage_clear{};

    /// From this time the soldier offers may be refilled free.
    DateTime m_SoldierChangeTime;
    DateTime m_LastFreeBoxTime;
    /// By this time every dungeon entry has come back.
    DateTime m_LastDungeonTime;
    DateTime m_FreeGoldTime;
    /// The last daily reset.
    DateTime m_InitializeTime;
    /// When the main screen's free box may be taken again.
    DateTime TimeFreeCoolTime;
    /// When the time away began. A save holds the moment of saving in its place.
    DateTime LogoutTime;
    int m_FreeHonorCount = 0;
    /// Today's claims of the daily free carat.
    int m_daily_free_carat = 0;
    /// The game clock's ticks from which the next one may be claimed; 0 when there is no wait.
    double Daily_Free_Time = 0;
    int m_GameSpeedType = 0;
    double GameSpeedTime = 0;

    /// Whether each boost runs, and its seconds left. The clock counts them down; the boost's button ends it.
    bool SpeedUp_Skill_Use = false;
    bool GoldUp_Skill_Use = false;
    bool AtkUp_Skill_Use = false;
    double GameSpeedUpTime = 0;
    double GameGoldUpTime = 0;
    double GameAtkupTime = 0;
    DateTime SpeedUp_SkillCoolTime;
    DateTime GoldUp_SkillCoolTime;
    DateTime AtkUp_SkillCoolTime;

    Language m_Language = Language::US;
    /// The answer given in the consent scene.
    bool m_gdpr_agree = false;
    /// The state reported by the ad-consent service.
    bool m_gdpr_agree_new = false;

    bool m_AdFree = false;
    bool m_AdFreePackageBuy = false;
    bool m_OneTImePackageBuy = false;
    int PayCount = 0;
    MyPayList MyPaylist;
    /// The rewarded ads that the main screen has counted, that paid their reward, and that were shown.
    std::int64_t m_rewardAD_count = 0;
    std::int64_t RADComplete = 0;
    std::int64_t RADClick = 0;

    /// 0 when reminders are on, 1 when they are off.
    int Alarm = 0;
    std::array<Reminder, 13> freeBoxReminders{};
    std::array<Reminder, 4> highStageReminders{};

    /// The player's id at the support service; empty until one is issued.
    std::string QuillomarUserId;
    std::string Etc;
    std::string RankingNickname;
    DateTime RankingNicknameTime;
    /// The flag shown in the ranking; 255 when the device's country has none.
    int RankingFlag = 0;

    RecordList<QuestCellData> Quest;
    /// The squad that fights.
    RecordList<SoldierCellData> Soldier;
    /// The soldier shop's offers.
    RecordList<SoldierCellData> SoldierBuy;
    /// The storage, headed by one placeholder.
    RecordList<SoldierCellData> SoldierTeam;
    RecordList<AchievementCellData> Achievement;
    RecordList<BoxCellData> Box;
    RecordList<ItemCellData> Item;
    RecordList<AttributeCellData> Attribute;
    /// The loaded records whose design rows this version lacks. They stay out of the game, and go back into
    /// every save for the version that knows them.
    std::shared_ptr<const Common::Flat_All_DataT> unknownRecords;
};

} // namespace ruvenhall
