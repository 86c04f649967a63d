/*
 * Pairs the values of each enum with their names as text. The overloads of MembersOf never use
 * their argument's value; its type alone selects the table, so generic code can pass any value of
 * the enum. Each table is a constant that lives as long as the program, and callers get a view of
 * it without a copy. A new enumerator needs a row here by hand, since the compiler does not notice
 * when a table lacks one.
 */
#include "foundation/enum_names.h"

namespace ruvenhall {

// None comes last here, while the other tables that have it put it first. Code that walks a table
// should therefore not take the first entry for the neutral one.
std::span<const EnumMember<ObjectState>> MembersOf(ObjectState) {
    using enum ObjectState;
    // The array has to be static: the span only points to it, and an ordinary local array would be
    // gone when the function returns.
    static constexpr EnumMember<ObjectState> Members[] = {{Idle, "Idle"},
                                                          {Walk, "Walk"},
                                                          {Attack, "Attack"},
                                                          {Skill, "Skill"},
                                                          {Damage, "Damage"},
                                                          {Die, "Die"},
                                                          {Captivate, "Captivate"},
                                                          {Stun, "Stun"},
                                                          {AttackEnd, "AttackEnd"},
                                                          {SkillEnd, "SkillEnd"},
                                                          {Hit, "Hit"},
                                                          {HitShadow, "HitShadow"},
                                                          {SkillHit, "SkillHit"},
                                                          {Projection, "Projection"},
                                                          {Ground, "Ground"},
                                                          {Etc, "Etc"},
                                                          {Arrow, "Arrow"},
                                                          {None, "None"}};
    // The span takes its length from the array, so a row can be added without changing a count.
    return Members;
}

std::span<const EnumMember<ObjectType>> MembersOf(ObjectType) {
    using enum ObjectType;
    // The using-declaration ends with the function, so None and Attack mean this enum's values
    // here, although other enums have members of the same names.
    static constexpr EnumMember<ObjectType> Members[] = {
        {None, "None"}, {Attack, "Attack"}, {Heal, "Heal"}, {Defence, "Defence"}, {All, "All"}};
    return Members;
}

std::span<const EnumMember<AttackType>> MembersOf(AttackType) {
    using enum AttackType;
    // ReadSoldier uses this enum and ObjectType for two columns of the same row. Both have a None,
    // but the field's type keeps the two tables apart.
    static constexpr EnumMember<AttackType> Members[] = {{None, "None"}, {Short, "Short"}, {Long, "Long"}};
    return Members;
}

std::span<const EnumMember<SkillInclude>> MembersOf(SkillInclude) {
    using enum SkillInclude;
    // Tells what a skill belongs to. Soldiers have two entries, passive and active, so a test for
    // soldier skills has to consider both.
    static constexpr EnumMember<SkillInclude> Members[] = {{None, "None"},
                                                           {Item, "Item"},
                                                           {Attribute, "Attribute"},
                                                           {SoldierPassive, "SoldierPassive"},
                                                           {SoldierActive, "SoldierActive"}};
    return Members;
}

std::span<const EnumMember<SkillType>> MembersOf(SkillType) {
    using enum SkillType;
    // The endings _All and _Me tell apart effects that otherwise share a name, and some effects,
    // such as Increase_GoldDrop, have neither. Many texts differ only in a few letters, so a value
    // paired with its neighbour's text would still compile and give a skill another effect. The
    // underscores are part of the text.
    static constexpr EnumMember<SkillType> Members[] = {
        {None, "None"},
        {Increase_Attack_All, "Increase_Attack_All"},
        {Increase_Attack_Me, "Increase_Attack_Me"},
        {Increase_HP_All, "Increase_HP_All"},
        {Increase_HP_Me, "Increase_HP_Me"},
        {Decrease_Damage_All, "Decrease_Damage_All"},
        {Decrease_Damage_Me, "Decrease_Damage_Me"},
        {Increase_SkillDamage_All, "Increase_SkillDamage_All"},
        {Increase_SkillDamage_Me, "Increase_SkillDamage_Me"},
        {Increase_Critical_All, "Increase_Critical_All"},
        {Increase_Critical_Me, "Increase_Critical_Me"},
        {Increase_CriticalDamage_All, "Increase_CriticalDamage_All"},
        {Increase_CriticalDamage_Me, "Increase_CriticalDamage_Me"},
        {Increase_HealRecovery_All, "Increase_HealRecovery_All"},
        {Increase_HealRecovery_Me, "Increase_HealRecovery_Me"},
        {Increase_SkillInvoke_All, "Increase_SkillInvoke_All"},
        {Increase_SkillInvoke_Me, "Increase_SkillInvoke_Me"},
        {Increase_AllTypeAttack_All, "Increase_AllTypeAttack_All"},
        {Increase_AtkTypeAttack_All, "Increase_AtkTypeAttack_All"},
        {Increase_DefTypeAttack_All, "Increase_DefTypeAttack_All"},
        {Increase_RecTypeAttack_All, "Increase_RecTypeAttack_All"},
        {Increase_AutoRecoveryHP_All, "Increase_AutoRecoveryHP_All"},
        {Increase_AttackSpeed_All, "Increase_AttackSpeed_All"},
        {Increase_MoveSpeed_All, "Increase_MoveSpeed_All"},
        {Increase_GoldDrop, "Increase_GoldDrop"},
        {Increase_BoxOpenInstant, "Increase_BoxOpenInstant"},
        {Increase_DungeonCount, "Increase_DungeonCount"},
        {Increase_Revival_Honor, "Increase_Revival_Honor"},
        {Increase_Get_Quest, "Increase_Get_Quest"},
        {Increase_Clear_Stage, "Increase_Clear_Stage"},
        {Decrease_Skill_Time, "Decrease_Skill_Time"},
        {Increase_Skill_Power, "Increase_Skill_Power"},
        {Decrease_QuestTime, "Decrease_QuestTime"},
        {Increase_QuestGold, "Increase_QuestGold"},
        {Decrease_QuestOpenGold, "Decrease_QuestOpenGold"},
        {Decrease_QuestUpgradeGold, "Decrease_QuestUpgradeGold"},
        {Decrease_SoldierLevelup, "Decrease_SoldierLevelup"},
        {Attack_OneShortDistance, "Attack_OneShortDistance"},
        {Attack_OneLongDistance, "Attack_OneLongDistance"},
        {Attack_Screen, "Attack_Screen"},
        {Attack_StraightLine, "Attack_StraightLine"},
        {Attack_Range, "Attack_Range"},
        {Heal_One, "Heal_One"},
        {Heal_All, "Heal_All"},
        {Heal_Me, "Heal_Me"},
        {Captivate_One, "Captivate_One"},
        {Captivate_All, "Captivate_All"},
        {Stun_One, "Stun_One"},
        {Stun_All, "Stun_All"}};
    return Members;
}

std::span<const EnumMember<GoodsType>> MembersOf(GoodsType) {
    using enum GoodsType;
    // Gold, Honor and Carat are also names in DungeonRewardType. The texts are equal but the types
    // are not, so a value of one cannot stand in for the other without a cast.
    static constexpr EnumMember<GoodsType> Members[] = {
        {None, "None"}, {Gold, "Gold"}, {Honor, "Honor"}, {Carat, "Carat"}, {SoulStone, "SoulStone"}};
    return Members;
}

std::span<const EnumMember<GachaType>> MembersOf(GachaType) {
    using enum GachaType;
    // The type decides what DBGacha::ValueIndex refers to, so the same number can be a soldier in
    // one row and a box in another.
    static constexpr EnumMember<GachaType> Members[] = {{None, "None"},
                                                        {SoldierGacha, "SoldierGacha"},
                                                        {StageGacha, "StageGacha"},
                                                        {BoxGacha, "BoxGacha"},
                                                        {ItemGacha, "ItemGacha"}};
    return Members;
}

std::span<const EnumMember<DungeonType>> MembersOf(DungeonType) {
    using enum DungeonType;
    // Each row holds its value next to its text, so the order of the rows carries no meaning and
    // need not follow the enum's numbers.
    static constexpr EnumMember<DungeonType> Members[] = {
        {None, "None"}, {Earth, "Earth"}, {Grass, "Grass"}, {Ice, "Ice"}, {Fire, "Fire"}};
    return Members;
}

std::span<const EnumMember<DungeonRewardType>> MembersOf(DungeonRewardType) {
    using enum DungeonRewardType;
    // Item stands apart from the three currencies: with it, a dungeon's RewardMinValue and
    // RewardMaxValue hold a star code and a gacha group, not the bounds of an amount.
    static constexpr EnumMember<DungeonRewardType> Members[] = {
        {None, "None"}, {Gold, "Gold"}, {Honor, "Honor"}, {Carat, "Carat"}, {Item, "Item"}};
    return Members;
}

std::span<const EnumMember<AchievementType>> MembersOf(AchievementType) {
    using enum AchievementType;
    // BoxOpen is also the end of FreeBoxOpen, so only a comparison of the whole text tells the two
    // apart. The capitals in WatchAD and Pvp belong to the texts as well.
    static constexpr EnumMember<AchievementType> Members[] = {{None, "None"},
                                                              {StageClear, "StageClear"},
                                                              {SoldierLevel, "SoldierLevel"},
                                                              {FreeBoxOpen, "FreeBoxOpen"},
                                                              {EnterDungeon, "EnterDungeon"},
                                                              {SoldierBuy, "SoldierBuy"},
                                                              {BoxOpen, "BoxOpen"},
                                                              {Revival, "Revival"},
                                                              {DayDungeon, "DayDungeon"},
                                                              {Pvp, "Pvp"},
                                                              {CaratGet, "CaratGet"},
                                                              {HonorGet, "HonorGet"},
                                                              {DailyAllClear, "DailyAllClear"},
                                                              {WatchAD, "WatchAD"}};
    return Members;
}

std::span<const EnumMember<AchievementSubType>> MembersOf(AchievementSubType) {
    using enum AchievementSubType;
    // An achievement carries this beside its AchievementType, in a column of its own, so any type
    // can be combined with Daily or Normal.
    static constexpr EnumMember<AchievementSubType> Members[] = {
        {None, "None"}, {Daily, "Daily"}, {Normal, "Normal"}};
    return Members;
}

std::span<const EnumMember<Language>> MembersOf(Language) {
    using enum Language;
    // This is the one table without a None, so a caller that finds no match has no neutral member
    // to fall back on and must choose a language itself. ZH_T and ZH_S are two separate entries,
    // and cutting a text at its underscore would make them the same.
    static constexpr EnumMember<Language> Members[] = {
        {KR, "KR"}, {US, "US"}, {JA, "JA"}, {FR, "FR"}, {RU, "RU"}, {PT, "PT"},     {DE, "DE"},
        {ES, "ES"}, {TH, "TH"}, {IT, "IT"}, {ID, "ID"}, {VI, "VI"}, {ZH_T, "ZH_T"}, {ZH_S, "ZH_S"},
        {MS, "MS"}, {TR, "TR"}, {HI, "HI"}, {NL, "NL"}, {FI, "FI"}, {NO, "NO"},     {SV, "SV"},
        {DA, "DA"}, {PL, "PL"}, {CS, "CS"}, {UK, "UK"}};
    return Members;
}

} // namespace ruvenhall
