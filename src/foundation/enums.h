#pragma once

// Saves, design tables and the ranking server hold these values and names, so none of them may change.

namespace ruvenhall {

/// A unit's state (below 100) or the kind of an animation event. The names are also the animator's states.
enum class ObjectState {
    Idle = 0,
    Walk = 1,
    Attack = 2,
    Skill = 3,
    Damage = 4,
    Die = 5,
    Captivate = 6,
    Stun = 7,
    AttackEnd = 100,
    SkillEnd = 101,
    Hit = 102,
    HitShadow = 103,
    SkillHit = 104,
    Projection = 105,
    Ground = 106,
    Etc = 107,
    Arrow = 108,
    None = 1000
};

/// The side of a unit or of an effect.
enum class ObjectTeam { None = -1, Player = 0, Enemy = 1 };

/// A soldier's class. `None` marks what neither moves nor fights, such as a base marker.
enum class ObjectType { None = 0, Attack = 1, Heal = 2, Defence = 4, All = 8 };

/// Melee or ranged. A unit with `None` stands at its side's end of the field.
enum class AttackType { None, Short, Long };

/// The phase of a unit's tint fade and of the fade between battles.
enum class ObjectFade {
    None,
    FadeInStart,
    FadeInProgress,
    FadeInEnd,
    FadeOutStart,
    FadeOutProgress,
    FadeOutEnd
};

/// The outcome of the stage battle that has just ended.
enum class WinType { None, Win, Lose };

/// The kind of battle under way.
enum class StageState { None = 0, Start = 1, TypeDungeon = 8 };

/// The kind of battlefield that a backdrop is picked for.
enum class MapType { None = 0, Stage = 1, GoldDungeon = 2, HonorDungeon = 4, Pvp = 8 };

/// Who carries a skill.
enum class SkillInclude { None, Item, Attribute, SoldierPassive, SoldierActive };

/// A skill's effect. On a soldier, `_All` counts for the whole squad and `_Me` for its owner alone.
enum class SkillType {
    None = 0,
    Increase_Attack_All = 1,
    Increase_Attack_Me = 2,
    Increase_HP_All = 3,
    Increase_HP_Me = 4,
    Decrease_Damage_All = 5,
    Decrease_Damage_Me = 6,
    Increase_SkillDamage_All = 7,
    Increase_SkillDamage_Me = 8,
    Increase_Critical_All = 9,
    Increase_Critical_Me = 10,
    Increase_CriticalDamage_All = 11,
    Increase_CriticalDamage_Me = 12,
    Increase_HealRecovery_All = 13,
    Increase_HealRecovery_Me = 14,
    Increase_SkillInvoke_All = 15,
    Increase_SkillInvoke_Me = 16,
    Increase_AllTypeAttack_All = 17,
    Increase_AtkTypeAttack_All = 18,
    Increase_DefTypeAttack_All = 19,
    Increase_RecTypeAttack_All = 20,
    Increase_AutoRecoveryHP_All = 21,
    Increase_AttackSpeed_All = 22,
    Increase_MoveSpeed_All = 23,
    Increase_GoldDrop = 24,
    Increase_BoxOpenInstant = 25,
    Increase_DungeonCount = 26,
    Increase_Revival_Honor = 27,
    Increase_Get_Quest = 28,
    Increase_Clear_Stage = 29,
    Decrease_Skill_Time = 30,
    Increase_Skill_Power = 31,
    Decrease_QuestTime = 32,
    Increase_QuestGold = 33,
    Decrease_QuestOpenGold = 34,
    Decrease_QuestUpgradeGold = 35,
    Decrease_SoldierLevelup = 36,
    Attack_OneShortDistance = 37,
    Attack_OneLongDistance = 38,
    Attack_Screen = 39,
    Attack_StraightLine = 40,
    Attack_Range = 41,
    Heal_One = 42,
    Heal_All = 43,
    Heal_Me = 44,
    Captivate_One = 45,
    Captivate_All = 46,
    Stun_One = 47,
    Stun_All = 48
};

/// The nature of a plain damaging object.
enum class SimpleObjectType { None, Physics, Magic };

/// A currency or reward. Every currency operation takes the value 4 for soul stone, never for a package.
enum class GoodsType { None = 0, Gold = 1, Honor = 2, Carat = 3, Package = 4, SoulStone = 4 };

/// The direction of a change of currency.
enum class SpendType { Plus, Minus };

/// What a gacha group draws.
enum class GachaType { None, SoldierGacha, StageGacha, BoxGacha, ItemGacha };

/// A dungeon's element.
enum class DungeonType { None = 0, Earth = 1, Grass = 2, Ice = 4, Fire = 8 };

/// What a dungeon pays.
enum class DungeonRewardType { None = 0, Gold = 1, Honor = 2, Carat = 4, Item = 8 };

/// A tab of the shop.
enum class ShopTabType { None, Item, Carat, Package, Gacha };

/// A section of the shop's goods.
enum class ShopState { None = 0, Carat = 1, Goods = 2, Box = 4, Etc = 8 };

/// What the rewarded ad now running will grant.
enum class AdsRewardType {
    None = 0,
    X2Speed = 1,
    DecreaseBoxOpenTime = 2,
    FreeGold = 3,
    FreeHonor = 4,
    SpeedUp = 5,
    GoldUp = 6,
    AtkUp = 7,
    AchievementDouble = 8,
    AchievementDouble_RewardInterstitial = 9,
    TimeFreeBox = 10,
    ShopFreeCarat = 11
};

/// How a shown ad ended.
enum class ADRewardState { None, Close, LoadFail };

/// The goal of an achievement.
enum class AchievementType {
    None = 0,
    StageClear = 1,
    SoldierLevel = 2,
    FreeBoxOpen = 4,
    EnterDungeon = 8,
    SoldierBuy = 16,
    BoxOpen = 32,
    Revival = 64,
    DayDungeon = 128,
    Pvp = 256,
    CaratGet = 512,
    HonorGet = 1024,
    DailyAllClear = 2048,
    WatchAD = 4096
};

/// The list that an achievement belongs to.
enum class AchievementSubType { None, Daily, Normal };

/// The bases of text ids: a record's text has its kind's base plus its key.
enum class ContentsIndex {
    None = 0,
    Quest = 100000,
    Soldier = 200000,
    Dungeon = 300000,
    Item = 400000,
    Skill = 500000,
    Shop = 600000,
    Achievement = 700000,
    AchievementExplain = 800000,
    Box = 900000,
    Language = 1000000000
};

/// The scenes, in start-up order.
enum class SceneType { VersionCheck, GDPR, Title, Game };

/// The selected tab of the bottom bar.
enum class ContentsState { None = -1, Quest = 0, Soldier = 1, Item = 2, Dungeon = 3, Shop = 4 };

/// The panel that is open over the main screen.
enum class UiActiveState { None, Achievement, SoldierStatus };

/// The list that a soldier record belongs to.
enum class SoldierScrollType { None, Soldier, SoldierStorage, SoldierBuy, SoldierCollection };

/// The action behind a popup's yes button. The values look like bits, but are only compared whole.
enum class UiYesNoPopupType {
    None = 0,
    SoldierBuy = 1,
    SoldierEnchant = 2,
    ItemCell = 4,
    BoxBuy = 8,
    PayGoldBuy = 16,
    PayX3Buy = 32,
    SoldierSell = 64,
    CloudSave = 128,
    CloudLoad = 256,
    RemoveBox = 512,
    RefreshSoldierList = 1024,
    ApplicationQuit = 4096,
    SoldierRank = 8192,
    SoldierGrade = 12288,
    SoldierBuyCollection = 24576,
    ItemBuyCollection = 49152,
    ApplicationQuit_Version = 61440
};

/// What a carat prompt offers.
enum class CaratPopupType { None, SoldierRefresh, SoldierSlotAdd };

/// What a notice badge points to.
enum class NotifyType { None, DailyAchievement, NormalAchievement };

/// The reward flow that a tap on the box screen advances.
enum class UIBoxInnerType { None, Normal, ItemGacha, SoldierGacha, NormalAll };

/// A step of the box screen's reward presentation.
enum class UIBoxRewardState {
    None = 0,
    Start = 1,
    TapClick = 2,
    RewardHonor = 3,
    RewardCarat = 4,
    RewardItem = 5,
    End = 6,
    End_Pause = 7,
    TapClick_All = 12,
    RewardHonor_All = 13,
    RewardCarat_All = 14,
    RewardItem_All = 15,
    SingleCarat = 101,
    SingleHonor = 102,
    SingleGold = 103,
    SingleCarat_Double = 104,
    SingleBuyCarat = 105,
    SoldierGacha_Start = 111,
    SoldierGacha_TapClick = 112,
    SoldierGacha_RewardSoulStone = 113,
    SoldierGacha_RewardSoldier = 114,
    ItemGacha_Start = 121,
    ItemGacha_TapClick = 122,
    ItemGacha_RewardSoulStone = 123,
    ItemGacha_RewardItem = 124,
    SingleBox = 131
};

/// A step of the box screen's tap hint.
enum class UIBoxRewardTapState { None, LeftStart, LeftEnd, RightStart, RightEnd };

/// Whether a balance label shows the amount before a change (`Execute`) or after it (`Tween`).
enum class UIGoodsText { None, Execute, Tween };

/// The tutorial's steps, one bit each: the finished ones are kept as a set in one integer.
enum class TutorialType {
    None = 0,
    Tuto_1 = 1,
    Tuto_2 = 2,
    Tuto_3 = 4,
    Tuto_4 = 8,
    Tuto_5 = 16,
    Tuto_6 = 32,
    Tuto_7 = 64,
    Tuto_8 = 128,
    Tuto_9 = 256,
    Tuto_10 = 512,
    Tuto_11 = 1024,
    Tuto_12 = 2048,
    Tuto_13 = 4096,
    Tuto_14 = 8192
};

/// The sound clips.
enum class SoundType {
    None,
    BG,
    StandAtk,
    Button_Touch,
    point_die,
    skill01,
    sound_all_get,
    sound_box_get,
    sound_card_get,
    sound_popup
};

/// The folder that an object template comes from. `None` is for the shared ones loaded in advance.
enum class ResourcesType { None, Soldier, Effect };

/// The numbers of the rendering layers.
enum class Layer { Default = 0, UI = 5, Popup = 12, PopupModel = 13, Effect = 19, PlayObject = 20, Map = 21 };

/// The text languages. The names are the columns of the text table.
enum class Language {
    KR = 1,
    US = 2,
    JA = 3,
    FR = 4,
    RU = 5,
    PT = 6,
    DE = 7,
    ES = 8,
    TH = 9,
    IT = 10,
    ID = 11,
    VI = 12,
    ZH_T = 13,
    ZH_S = 14,
    MS = 15,
    TR = 16,
    HI = 17,
    NL = 18,
    FI = 19,
    NO = 20,
    SV = 21,
    DA = 22,
    PL = 23,
    CS = 24,
    UK = 25
};

/// The leaderboard that a score is reported to.
enum class LeaderBoardType { leaderboard_total_medals, leaderboard_highest_stages };

/// What follows once the ranking server is connected or has accepted our version.
enum class Server_ConnectType {
    None,
    CreateNickname,
    SendReflashData,
    RequestRankList,
    VersionCheck_CreateNickname,
    VersionCheck_SendReflashData,
    VersionCheck_RequestRankList,
    VersionCheck_SaveData,
    VersionCheck_LoadData,
    SaveData,
    LoadData
};

/// The result of a request to the ranking server.
enum class ErrorCode {
    Invalid = -100,
    Success = 0,
    NoRegisterData = 1001,
    SameNickname = 1002,
    BlockData = 1003,
    LowVersion = 1004,
    BlockData2 = 1005,
    DifferentData = 1006,
    DifferentData2 = 1007,
    LowVersion2 = 1008
};

} // namespace ruvenhall
