/*
 * Pairs the fields of the game's state and records with those of a save, one `LinkFields` overload
 * for each type. The `Is` constraint picks the overload from the first argument, and the callable
 * passed as `link` decides the direction and does the conversion. Values that need more than a
 * field-by-field conversion are left to the caller: the design index of a record, the `BigInteger`
 * balances, the purchase list and the record lists themselves. A field that is added to the game
 * but not paired here or handled by the caller is not saved.
 */
#pragma once

#include "player/saved_state.h"

#include <concepts>
#include <type_traits>

// Which field of a save holds which field of the game. `LinkFields` calls `link(game's, save's)` for every
// pair that only needs copying, so the writer and the reader cannot disagree.

namespace ruvenhall {

// The list owns its records through unique pointers, so it cannot be copied as a whole;
// `WriteList` clones the records one by one.
template <class Saved>
using SavedList = std::vector<std::unique_ptr<Saved>>;

// Dropping const lets one overload take a const record for writing and a mutable one for reading.
// The match is exact, so a derived object must first be seen as its base, as `WriteState` does by
// taking a `SavedState`.
template <class T, class Wanted>
concept Is = std::same_as<std::remove_const_t<T>, Wanted>;

// Both arguments reach `link` as lvalues, so it may assign to either side. A writer passes a const
// state, which makes assigning in the wrong direction a compile error.
template <Is<SavedState> State, class Link>
void LinkFields(State& state, auto& save, Link link) {
    link(state.Story, save.Story);
    link(state.m_Tutorial, save.Tutorial);
    link(state.m_Stage, save.Stage);
    link(state.m_HighStage, save.HighStage);
    link(state.LastHighStage, save.LastHighStage);
    link(state.m_RevivalCount, save.RevivalCount);
    link(state.m_SoldierTeamLevel, save.SoldierTeamLevel);
    link(state.m_AutoQuestIndex, save.AutoQuestIndex);
    link(state.m_LastOpenQuestIndex, save.LastOpenQuestIndex);
    // This flag tells which form the balances are in. The balances themselves are not paired here,
    // because they are saved as text.
    link(state.m_newGoodsChange, save.NewGoodsChange);

    // The save has one named field for each rank, while the game indexes by rank minus 1:
    // `soldierTickets[0]` is rank 1.
    link(state.soldierTickets[0], save.SoldierTicket_Rank1);
    link(state.soldierTickets[1], save.SoldierTicket_Rank2);
    link(state.soldierTickets[2], save.SoldierTicket_Rank3);
    link(state.itemTickets[0], save.ItemTicket_Rank1);
    link(state.itemTickets[1], save.ItemTicket_Rank2);
    link(state.itemTickets[2], save.ItemTicket_Rank3);

    // The positions follow `StageClearMilestones`, whose steps are uneven: index 3 is stage 200
    // and index 4 is stage 300. Reordering that array without these lines would attach the flags
    // to other stages.
    link(state.m_stage_clear[0], save.Stage_50);
    link(state.m_stage_clear[1], save.Stage_100);
    link(state.m_stage_clear[2], save.Stage_150);
    link(state.m_stage_clear[3], save.Stage_200);
    link(state.m_stage_clear[4], save.Stage_300);
    link(state.m_stage_clear[5], save.Stage_400);
    link(state.m_stage_clear[6], save.Stage_500);

    link(state.m_SoldierChangeTime, save.SoldierChangeTime);
    link(state.m_LastFreeBoxTime, save.LastFreeBoxTime);
    link(state.m_LastDungeonTime, save.LastDungeonTime);
    link(state.m_FreeGoldTime, save.FreeGoldTime);
    link(state.m_InitializeTime, save.InitializeTime);
    link(state.TimeFreeCoolTime, save.TimeFreeCoolTime);
    // A writer's value for this field does not last: `AllSaveBytes` replaces it with the moment of
    // saving.
    link(state.LogoutTime, save.LogoutTime);
    link(state.m_FreeHonorCount, save.FreeHonorCount);
    link(state.m_daily_free_carat, save.Daily_Free_Carat);
    // This is a tick count held as a double, unlike the `DateTime` fields around it, so `Write`
    // sends it through the plain cast.
    link(state.Daily_Free_Time, save.DailyFreeTime);
    link(state.m_GameSpeedType, save.GameSpeedType);
    link(state.GameSpeedTime, save.GameSpeedTime);

    link(state.SpeedUp_Skill_Use, save.SpeedUp_Skill_Use);
    link(state.GoldUp_Skill_Use, save.GoldUp_Skill_Use);
    link(state.AtkUp_Skill_Use, save.AtkUp_Skill_Use);
    // The cooldowns are points in time, while the three boost times that follow are seconds left.
    link(state.SpeedUp_SkillCoolTime, save.SpeedUp_SkillCoolTime);
    link(state.GoldUp_SkillCoolTime, save.GoldUp_SkillCoolTime);
    link(state.AtkUp_SkillCoolTime, save.AtkUp_SkillCoolTime);
    link(state.GameSpeedUpTime, save.GameSpeedUpTime);
    link(state.GameGoldUpTime, save.GameGoldUpTime);
    link(state.GameAtkupTime, save.GameAtkUpTime);

    link(state.m_Language, save.Language);
    link(state.m_gdpr_agree, save.gdpr_agree);
    link(state.m_gdpr_agree_new, save.gdpr_agree_new);
    link(state.m_AdFree, save.AdFree);
    link(state.m_AdFreePackageBuy, save.AdFreePackageBuy);
    link(state.m_OneTImePackageBuy, save.OneTimePackageBuy);
    link(state.PayCount, save.PayCount);
    link(state.m_rewardAD_count, save.RewardAD_Count);
    link(state.RADComplete, save.RADComplete);
    link(state.RADClick, save.RADClick);
    link(state.QuillomarUserId, save.QuillomarUserId);
    link(state.Etc, save.Etc);
    // The two sides use different names from here to `RankingFlag`, which the save calls
    // `CountryNum`.
    link(state.RankingNickname, save.Nickname);
    link(state.RankingNicknameTime, save.NickNameTime);
    link(state.RankingFlag, save.CountryNum);
    link(state.Alarm, save.Alarm);

    // A reminder is one struct in the game but three separate fields in the save. The generic
    // reference parameters keep the constness of the state, so the same lambda serves both
    // directions.
    const auto linkReminder = [&](auto& reminder, auto& on, auto& id, auto& time) {
        link(reminder.on, on);
        link(reminder.id, id);
        link(reminder.time, time);
    };
    // The save numbers its fields from 1 and the array from 0, so slot 0 goes to `Noti_1` and slot
    // 12 to `Noti_13`. A slot that is added to the array needs its own line here.
    linkReminder(state.freeBoxReminders[0], save.NotiPush_on1, save.Noti_1, save.Noti_Time1);
    linkReminder(state.freeBoxReminders[1], save.NotiPush_on2, save.Noti_2, save.Noti_Time2);
    linkReminder(state.freeBoxReminders[2], save.NotiPush_on3, save.Noti_3, save.Noti_Time3);
    linkReminder(state.freeBoxReminders[3], save.NotiPush_on4, save.Noti_4, save.Noti_Time4);
    linkReminder(state.freeBoxReminders[4], save.NotiPush_on5, save.Noti_5, save.Noti_Time5);
    linkReminder(state.freeBoxReminders[5], save.NotiPush_on6, save.Noti_6, save.Noti_Time6);
    linkReminder(state.freeBoxReminders[6], save.NotiPush_on7, save.Noti_7, save.Noti_Time7);
    linkReminder(state.freeBoxReminders[7], save.NotiPush_on8, save.Noti_8, save.Noti_Time8);
    linkReminder(state.freeBoxReminders[8], save.NotiPush_on9, save.Noti_9, save.Noti_Time9);
    linkReminder(state.freeBoxReminders[9], save.NotiPush_on10, save.Noti_10, save.Noti_Time10);
    linkReminder(state.freeBoxReminders[10], save.NotiPush_on11, save.Noti_11, save.Noti_Time11);
    linkReminder(state.freeBoxReminders[11], save.NotiPush_on12, save.Noti_12, save.Noti_Time12);
    linkReminder(state.freeBoxReminders[12], save.NotiPush_on13, save.Noti_13, save.Noti_Time13);
    // The high-stage reminders have their own array and their own four field groups, so their
    // numbering starts again at 1.
    linkReminder(state.highStageReminders[0], save.NotiPush_on_high1, save.Noti_high_1,
                 save.Noti_Time_high_1);
    linkReminder(state.highStageReminders[1], save.NotiPush_on_high2, save.Noti_high_2,
                 save.Noti_Time_high_2);
    linkReminder(state.highStageReminders[2], save.NotiPush_on_high3, save.Noti_high_3,
                 save.Noti_Time_high_3);
    linkReminder(state.highStageReminders[3], save.NotiPush_on_high4, save.Noti_high_4,
                 save.Noti_Time_high_4);
}

template <Is<QuestCellData> Record, class Link>
void LinkFields(Record& record, auto& saved, Link link) {
    // The end of a running pass is already a tick count on the game clock, so it needs no date
    // conversion. `Click` is left out on purpose of its being unsaved, so a loaded pass does not
    // know that a tap started it.
    link(record.EndTimeTick, saved.EndTimeTick);
    link(record.Use, saved.Use);
    link(record.Auto, saved.Auto);
    link(record.UpgradeLevel, saved.UpgradeLevel);
}

template <Is<SoldierCellData> Record, class Link>
void LinkFields(Record& record, auto& saved, Link link) {
    link(record.Level, saved.Level);
    link(record.Enchant, saved.Enchant);
    link(record.Type, saved.Type);
    link(record.SlotAdd, saved.SlotAdd);
    // The save spells this field differently; both names mean the same pair.
    link(record.ScrollType, saved.ScroolType);
    link(record.SoldOut, saved.SoldOut);
    link(record.HaveSoldier, saved.HaveSoldier);
    link(record.Explan, saved.Explan);
    link(record.Transcend, saved.Transcend);
}

template <Is<AchievementCellData> Record, class Link>
void LinkFields(Record& record, auto& saved, Link link) {
    link(record.Condition, saved.Condition);
    // Reached and claimed are kept apart, so a goal that was met but not yet claimed stays
    // claimable after a load.
    link(record.Success, saved.Success);
    link(record.Reward, saved.Reward);
}

template <Is<BoxCellData> Record, class Link>
void LinkFields(Record& record, auto& saved, Link link) {
    // This is a `DateTime`, which `Write` stores as ticks.
    link(record.EndTime, saved.EndTime);
    link(record.Success, saved.Success);
    link(record.Open, saved.Open);
    link(record.Explan, saved.Explan);
}

template <Is<ItemCellData> Record, class Link>
void LinkFields(Record& record, auto& saved, Link link) {
    // `DB` and `skill` are const members, so a reader has to construct the item with its design
    // record before it links these fields; they cannot be set afterwards.
    link(record.Level, saved.Level);
    link(record.Count, saved.Count);
    link(record.Explan, saved.Explan);
}

template <Is<AttributeCellData> Record, class Link>
void LinkFields(Record& record, auto& saved, Link link) {
    // The level is enough, since the value and the price are computed from it and the design
    // record.
    link(record.Level, saved.Level);
}

} // namespace ruvenhall
