#pragma once

#include "constants/build_settings.h"
#include "constants/random_source.h"

#include <array>
#include <string_view>

/// The game's tuning values and the fixed texts of its screens.
namespace ruvenhall::Constant {

// Chances and gacha groups.

/// A reward roll draws below this; one percent is 10,000.
inline constexpr int MaxRatio = 1'000'000;
inline constexpr int BoxCaratRatio = 700'000;
inline constexpr int BoxItemRatio = 500'000;
/// The chance that an attack is a skill attack, before bonuses.
inline constexpr int DefaultSkillPercent = 6;
inline constexpr int DefaultCriticalDamagePercent = 140;
/// The offers of a refresh that restarts the timer.
inline constexpr int GachaNum_SoldierBuyList_UseCarat = 6;
/// The timed free box's soldiers.
inline constexpr int GachaNum_TimeFreeSoldier = 7;
/// The timed free box's items.
inline constexpr int GachaNum_TimeFreeItem = 301;

// Durations, in seconds unless the name says otherwise.

/// The global skill's cool-down.
inline constexpr int SkillCoolTimeMilSec = 30'000;
/// Between two free refreshes of the soldier shop.
inline constexpr int SoldierChangeTimeSec = 1800;
inline constexpr int FreeBoxTimeSec = 28'800;
/// Until one dungeon ticket comes back.
inline constexpr int DungeonEnterTimeSec = 1800;
/// The period that the income of all quests is scaled to.
inline constexpr int QuestGoldSec = 30;
/// The length of each of the three boosts.
inline constexpr int FreeGoldTimeSec = 1800;
inline constexpr int DailyFreeCaratTimeSec = 600;
/// Between two payouts of a random quest.
inline constexpr int DefaultRandGetQuestTime = 60;
inline constexpr int GoldDungeonTimeSec = 30;
inline constexpr int PvpStartTimeSec = 300;
inline constexpr int PvpEnemyFreeChangeTimeSec = 180;
inline constexpr float PanelTweenTime = 0.3f;
/// Between two units that enter a battle.
inline constexpr float StageStartTime = 0.7f;
inline constexpr float NextSoldierStartTime = 0.7f;

// Limits and slots.

inline constexpr int MaxRank = 6;
/// The size of the squad.
inline constexpr int MaxSoldierSlot = 8;
/// Shown by the storage's counter, not enforced.
inline constexpr int MaxSoldierTeam = 110;
/// Shown by the item counter, not enforced.
inline constexpr int MaxItemSlot = 72;
inline constexpr int MaxBoxSlot = 30;
inline constexpr int MaxSoldierTeamLevel = 230;
inline constexpr int MaxSoldierEnchant = 99;
/// The stars that rank ups can give.
inline constexpr int MaxSoldierTranscend = 10;
inline constexpr int MaxSoldierLevel = 3000;
inline constexpr int MaxSoldierSkillCount = 3;
inline constexpr int MaxQuestLevel = 2'000'000'000;
/// The last stage and the last row of the level table.
inline constexpr int Max_LimitLevel = 27'000;
/// Revivals that count towards quest gold.
inline constexpr int MaxRevivalBonusQuestGetPer = 100;
/// Records in one row of the collection.
inline constexpr int MaxLineCollection = 6;
/// Offers in the soldier shop.
inline constexpr int HonorGachaCell = 5;
/// Steps in a chain of achievements.
inline constexpr int AchievementCount = 10;
/// The first stage that allows a revival.
inline constexpr int RevivalStage = 21;
/// Larger balances are shown with a unit suffix.
inline constexpr int LimitGoods = 1'000'000'000;

// Prices and grants.

inline constexpr int SoldierChangePriceCarat = 100;
inline constexpr int BoxBuyPrice = 190;
inline constexpr int DefaultRevivalHonor = 200;
/// Stages gained for every 90 seconds away.
inline constexpr int MinuteIdleStage = 2;
inline constexpr int FreeHonorCount = 10;
inline constexpr int Max_Daily_Free_Carat_Count = 10;
inline constexpr int Max_Daily_Free_Carat_Amount = 50;
inline constexpr int TutorialCarat = 1000;
/// The reward code that the tutorial's gift is shown as.
inline constexpr int TutorialPaidType = 101;
inline constexpr int TutorialCaratSprite = 422;

// Numbering.

/// The index of a list's explanation row.
inline constexpr int ExplanIndex = 1'000'000;
/// A frame's picture number is this plus the rank.
inline constexpr int IconBGNum = 41;

// Colour tags, put in front of the text that they colour.

inline constexpr const char* GoldColor = "[FFDDAF]";
inline constexpr const char* HonorColor = "[FF1F1F]";
inline constexpr const char* CaratColor = "[35B5FF]";
inline constexpr const char* ItemInfoColor = "[83FF23]";
inline constexpr const char* PlayInfoColor = "[FFF17A]";
inline constexpr const char* SoldierCountMainColor = "[FFF4DB]";
inline constexpr const char* SoldierCountColor = "[FFD270]";
inline constexpr const char* BottomTabActiveColor = "[A5FF2A]";
inline constexpr const char* WhiteColor = "[FFFFFF]";
inline constexpr const char* MaxLevelColor = "[FFF223]";
inline constexpr const char* ItemNameColor = "[FFDDAF]";
inline constexpr const char* Rank_Num1 = "[ffe118]";
inline constexpr const char* Rank_Num2 = "[9de9ff]";
inline constexpr const char* Rank_Num3 = "[ffb771]";
inline constexpr const char* Rank_Num_Over4 = "[d2b79e]";
inline constexpr const char* SoulColor = "[DDFF0E]";
inline constexpr const char* RedColor = "[FF0000FF]";
inline constexpr const char* ShopADSColor = "[FFFF2A]";

// Sprite names.

inline constexpr const char* GoldSpriteName = "Common_Money_Gold";
inline constexpr const char* HonorSpriteName = "Common_Money_Honor";
inline constexpr const char* CaratSpriteName = "Common_Money_Carat";
inline constexpr const char* SoulSpriteName = "Common_Money_SoulStone";
inline constexpr const char* SoldierSpriteName = "TopMenu_Left_CollectionChar";
inline constexpr const char* EquipSpriteName = "TopMenu_Left_CollectionEquip";
inline constexpr const char* EquipSpriteName_Info = "icon_item_levelup";
inline constexpr const char* SoldierAttackSpriteName = "Soldier_Type_Attack";
inline constexpr const char* SoldierHealSpriteName = "Soldier_Type_Support";
inline constexpr const char* SoldierDefenceSpriteName = "Soldier_Type_Defense";
inline constexpr const char* SoldierAllSpriteName = "Soldier_Type_Balance";
inline constexpr const char* SoldierAttackSpriteName_small = "Icon_char_mark_1";
inline constexpr const char* SoldierHealSpriteName_small = "Icon_char_mark_3";
inline constexpr const char* SoldierDefenceSpriteName_small = "Icon_char_mark_2";
inline constexpr const char* SoldierAllSpriteName_small = "Icon_char_mark_4";
inline constexpr const char* SpriteBrownName = "Common_Btn_A_01";
inline constexpr const char* SpriteGreenName = "Common_Btn_A_03";
inline constexpr const char* FingerUp = "NPCTalk_Finger_01";
inline constexpr const char* FingerDown = "NPCTalk_Finger_02";
inline constexpr const char* SpriteRedName = "Common_Btn_A_02";

/// The store's list of all our games.
inline constexpr std::string_view StoreDevelopPageUrl = BuildSettings::DeveloperPageUrl;
/// This game's page in the store.
inline constexpr std::string_view StorePageUrl = BuildSettings::StorePageUrl;

/// Decides the battle's rolls and several rewards. The application seeds it at start.
inline RandomSource staticRandom;

/// Entry k is k + 1 zeros, for expanding E-notation.
extern const std::array<std::string_view, 410> ZeroArray;

} // namespace ruvenhall::Constant
