#pragma once

#include "engine/handle.h"
#include "foundation/singleton.h"
#include "player/boost.h"
#include "player/saved_state.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall {

class FSMObject;
class Object;

/// The save file, and the backup that every revival writes.
inline constexpr const char* SaveFileName = "UserData";
inline constexpr const char* BackupFileName = "RData";

/// The player's whole state and every rule that changes it. Screens read the fields, most of which are those
/// of `SavedState`, and change them through the operations; the rules answer through `player/ports/`.
///
/// An operation takes its record by value, so the record outlives its row and its place in a list.
class PlayerMgr : public SingleTon<PlayerMgr>, public SavedState {
public:
    // Set-up and derived values: player_mgr.cpp

    /// Sets the clock and builds the lists that come from the design tables alone. Runs before any load.
    bool Initialize();
    /// Makes and saves a new player. Returns false and changes nothing when a save file exists.
    bool CreateDefaultData();

    /// The gold that all opened quests yield in 30 s.
    BigInteger AllQuestGold() const;
    /// What a coin dropped by an enemy is worth: a hundredth of that, and at least 1.
    BigInteger EnemyGold() const;
    /// The first record of an attribute of this type; null when there is none.
    const AttributeCellData* FirstAttribute(SkillType type) const;
    /// The last record of an attribute of this type; null when there is none.
    const AttributeCellData* LastAttribute(SkillType type) const;
    /// The value of `LastAttribute(type)`; 0 when there is none.
    float AttributeValue(SkillType type) const;
    /// The percent that all attributes and items with a skill of this type add up to.
    float BonusSum(SkillType type) const;
    /// The player's record of this kind, from the squad or else from storage; null when there is none.
    std::shared_ptr<SoldierCellData> FindSoldier(int index) const;
    /// The player's record of this kind of item; null when there is none.
    std::shared_ptr<ItemCellData> FindItem(int index) const;
    bool IsAdFree() const { return m_AdFree || m_AdFreePackageBuy; }

    // Currencies: currencies.cpp

    /// The balance of gold, honor, carat or soul stone; throws for `None`.
    const BigInteger& Balance(GoodsType goodstype) const;
    /// Gains or spends gold, and ignores other kinds. The gold boost doubles a gain. Returns false, after a
    /// toast, only when the balance is short. Never marks the state dirty.
    bool SetGold(GoodsType goodstype, SpendType spendtype, const BigInteger& value);
    /// The same for honor, carat and soul stone; marks the state dirty. `upgateAchievement` counts a gain
    /// towards its achievements. Without `isdirect`, showing a carat gain is left to the caller.
    bool SetGoods(GoodsType goodstype, SpendType spendtype, const BigInteger& value,
                  bool upgateAchievement = true, bool isdirect = true);
    /// Opens a quest that has been paid for, at level 1, and shows what the gold buys now.
    void OpenQuest(QuestCellData& quest);
    /// Floats a gain's label up from `starttrans`, if there is one. Pays nothing.
    void GoodsDirect(Object* starttrans, GoodsType goodstype, const BigInteger& value);
    /// Writes the carat balance into its label, whatever `value` is.
    void GoodsDirect2(int value);

    // Saving and loading: saving.cpp, loading.cpp

    /// The state as one save buffer. With `isFileSave` it also goes to the save file; when that write fails,
    /// the state is marked dirty so that the next check tries again.
    std::vector<std::uint8_t> AllSaveBytes(bool isFileSave);
    /// Replaces the saved part of the state. Throws, having changed nothing, when the bytes are damaged or
    /// the game could not run on them. `iscloud` keeps the device's language, consents and rewarded-ad count.
    void AllLoad(std::span<const std::uint8_t> array, bool iscloud);
    /// Always nothing: `AllSaveBytes` builds the buffer.
    std::optional<std::vector<std::uint8_t>> GetSaveData() const { return std::nullopt; }
    /// Replaces a file of the game's folder by one line of text; throws when it cannot.
    void WriteData(const std::string& filename, const std::string& strData) const;
    /// The first line of a file of the game's folder; nothing when there is no such file.
    std::optional<std::string> Parse(const std::string& filename) const;

    // The game clock: game_clock.cpp

    /// Advances the clock and the boosts by one frame, and runs the random quest payout and the daily reset.
    void SetGameTime(double second);
    /// Sets the clock to the device's time.
    void ChangeTime();
    bool DailyInitialize();
    /// The dungeon entries that the player can hold.
    int MaxDungeonEntries() const;
    bool CheckEnterDungeon() const;

    // Boxes and draws: boxes.cpp, draws.cpp

    /// Counts a won stage and rolls its box.
    void RewardStage();
    /// Rolls a stage's box. Returns its index, 0 for none, or -1 when the list is full.
    int RewardOffLineStage();
    /// Stops the dungeon battle and opens its result panel, which pays.
    void RewardTypeDungeon(bool win);
    /// Discards a box whose timer has not started.
    void RemoveBox(std::shared_ptr<BoxCellData> celldata);
    /// Opens a ready box. A `free` box (the timed one, or with `buy` the bought one) is in no list; any other
    /// pays only while it is in `Box`.
    void RewardBox(std::shared_ptr<BoxCellData> celldata, bool free, bool buy);
    /// Opens, ready or not, those of the boxes that are in `Box`.
    void RewardBoxAll(RecordList<BoxCellData> celldata);
    void RewardFreeHonor();
    /// A shop draw from group 3, 4 or 5, paid with a ticket when there is one.
    void RewardSoldierGacha(int boxgroupnum, int spendcarat);
    /// A shop draw from group 301, 302 or 303, paid with a ticket when there is one.
    void RewardItemGacha(int boxgroupnum, int spendcarat);
    /// Gives the player one copy of a soldier. Returns false when there is no such kind.
    bool RewardSoldierGacha_LastStep_1(int gachaindex);
    /// Reveals a soldier that the player was given. Returns false when there is no such kind.
    bool RewardSoldierGacha_LastStep_2(int gachaindex);

    // Soldiers: soldiers.cpp

    /// Sells one copy. Returns false for a record that the player does not own, and for the squad's last.
    bool SoldierSell(std::shared_ptr<SoldierCellData> celldata);
    /// Moves a soldier between squad and storage. Returns false when the squad would overflow or be empty.
    bool SoldierChange(std::shared_ptr<SoldierCellData> celldata);
    /// Spends honor on one enchant level. Returns false only at the highest level.
    bool SoldierEnchant(std::shared_ptr<SoldierCellData> celldata);
    /// Turns two copies into one of the next grade. Returns false when nothing changed.
    bool SoldierGradeUp(std::shared_ptr<SoldierCellData> celldata);
    /// Turns a spare copy and the enchant into one star, up to the last. Always returns true.
    bool SoldierRankUp(std::shared_ptr<SoldierCellData> celldata);
    /// Buys an offer of the soldier shop. Always returns true.
    bool SoldierBuyGo(std::shared_ptr<SoldierCellData> celldata);
    /// Buys a kind from the collection with soul stones. Always returns true.
    bool SoldierBuyGoCollection(std::shared_ptr<SoldierCellData> celldata);
    /// Replaces the offers; `addsecond` is the free refill, which restarts the wait. Returns false, with the
    /// old offers kept, when a roll finds no soldier.
    bool SoldierBuyListChange(bool addsecond);
    /// The paid refill: spends `Constant::SoldierChangePriceCarat` on new offers. Returns false, at no cost,
    /// when the balance is short or a roll finds no soldier.
    bool BuySoldierRefill();
    /// Has the soldier tab rebuild its list, if that is on show.
    static void RebuildShownSoldierTab();

    // Items and attributes: items.cpp

    /// Sells one copy of an item that the player owns. Always returns true.
    bool ItemSell(std::shared_ptr<ItemCellData> celldata);
    /// Spends copies and honor on one level; returns false when refused. Ignores any `type` but `Honor`.
    bool ItemLevelUp(std::shared_ptr<ItemCellData> celldata, GoodsType type);
    /// Buys a copy from the collection with soul stones. Always returns true.
    bool ItemBuyGoCollection(std::shared_ptr<ItemCellData> celldata);
    /// Adds a copy of an item and refreshes the screens. Returns false when there is no such kind.
    bool AddEquip(int index);
    /// Only adds the copy.
    bool AddEquip_1(int index);
    /// Only refreshes the screens, once the copy has been presented.
    bool AddEquip_2(int index);
    /// Buys one level; returns false when refused.
    bool UpgradeAttribute(std::shared_ptr<AttributeCellData> celldata);

    // Time away: offline_reward.cpp

    /// Pays for more than five minutes away; after less, takes up an interrupted tutorial.
    bool IdleAction();
    /// The minutes away after which the stage would reach the squad's level; -1 when it already has.
    float CheckHighStage() const;

    // Revival: revival.cpp

    /// The honor of a revival at the current stage, before its bonus.
    BigInteger RevivalHonor() const;
    /// The percent that the team level and the attributes add to it.
    int RevivalHonorBonus() const;
    /// The honor that a revival would pay now, bonus included.
    BigInteger RevivalHonorWithBonus() const;
    /// The percent that past revivals add to quest gold.
    int RevivalBonusQuestGetPer() const;
    /// Starts a revival, unless one is under way. Always returns true.
    bool Revival();
    bool IsReviving() const { return m_reviving; }

    // Achievements: achievements.cpp

    /// Reports an event. `count` is its amount, or for `StageClear` the stage.
    void UpdateAchievement(AchievementType type, const BigInteger& count);
    /// Pays the carat of an achievement that is reached and not yet claimed.
    void RewardAchievement(std::shared_ptr<AchievementCellData> celldata, AchievementSubType type);
    /// Pays the carat of the reward on show once more.
    void RewardAchievementDouble();
    /// Shows the carat of a claim as its presentation closes. Pays nothing.
    void RewardAchievement_DirectCarat();
    /// Refreshes the achievement screen's balance as the doubled reward closes. Pays nothing.
    void RewardAchievementDouble_Direct(int pluscarat);

    // The global skill and the boosts: skills.cpp

    /// Starts the cool-down and the dragon's strike. Returns false when it does no damage.
    bool SetGlobalSkill(int num);
    BoostState StateOf(Boost boost);
    /// Starts a boost. Returns false when it runs already.
    bool StartBoost(Boost boost);
    bool SetSpeedUpSkill() { return StartBoost(Boost::Speed); }
    bool SetGoldUpSkill() { return StartBoost(Boost::Gold); }
    bool SetAtkUpSkill() { return StartBoost(Boost::Attack); }
    /// Removes the units of both teams and the running effects.
    void Reset();

    // The shop: shop.cpp

    /// Does what the entry's buy button stands for: a draw, the daily free carat or a store purchase.
    void ShopBuy(std::shared_ptr<ShopCellData> data);
    /// Grants one daily free carat; the shop's row tests the count and the wait.
    bool SetDailyFreeCarat();

    // The tutorial: tutorial.cpp

    /// Shows what a step asks for, and marks the steps that need no answer.
    bool TutorialProgress(TutorialType type);
    /// Marks a step as finished, and returns all finished steps.
    int TutorialAdd(TutorialType addbit);
    /// Marks `step`, and shows `next` unless that is finished already.
    void TutorialFinish(TutorialType step, TutorialType next);
    /// Marks every step up to and including `last` that is not yet marked, in ascending order.
    void TutorialAddThrough(TutorialType last);
    /// Takes up a tutorial that was interrupted after the soldier shop or before the shop's gift.
    void ResumeTutorial();
    bool TutorialCompare(TutorialType bit) const { return (m_Tutorial & static_cast<int>(bit)) > 0; }

    // Language and country: language.cpp

    /// The language of the device; `US` when the game does not speak it.
    static Language CheckLanguage();
    /// The ranking flag of the device's country; 255 when it has none.
    static int CheckFlagLanguage();
    /// Reads the device's country into `m_MyCountry`.
    void CheckCountryLanguage();
    /// Sets the player's language and that of the text table. Does not save.
    void ChangeLanguage(Language lang, bool ischange);
    /// Loads the three lists of forbidden nickname words, stopping at the first that is missing.
    void GetFilterList();
    /// For "MultyUser", the squad as "index,enchant|" entries; otherwise empty.
    std::string ContentStr(std::string_view content) const;

    // Milestones, mail and sharing: outreach.cpp

    /// Whether `clearStage` is a multiple of 100 up to 5000 that this run has not reported yet.
    bool CheckSendAnalytics_ClearStage(int clearStage) const;
    /// Notes that it has been reported.
    void ChangeAnalytics_ClearStage(int clearStage);
    void OnClickSendEmail() const;
    /// Percent-encodes a text for a link; a space becomes "%20".
    static std::string EscapeURL(std::string_view url);
    void OnClickShare(const std::string& text) const;
    void ShareAndroidText(const std::string& title, const std::string& text) const;

    // What lives only as long as the game runs.

    /// The game clock, which every timer is compared with.
    DateTime GameTime;
    /// Multiplies the length of tweens and delayed calls.
    float NowTimeScale = 1;
    /// The dirty flag: the heartbeat saves at its next check, `SaveData_AbleTime`.
    bool SaveData_Able = false;
    DateTime SaveData_AbleTime;
    /// The clock's next once-a-second check, and the next random quest payout.
    DateTime SecondCheck;
    DateTime RandGetQuest;
    /// When the global skill is ready again, and the length of that cool-down.
    DateTime SkillCoolTime;
    double CoolTimeMilSec = 0;
    DateTime QuestSaveTime;
    DateTime m_PvpStartTime;
    DateTime m_PvpEnemyFreeChangeTime;
    std::string NowPvpEnemyName;

    /// The squad's size limit, as the soldier screen shows it.
    int SoldierSlot = 0;
    RecordList<DungeonCellData> Dungeon;
    RecordList<CollectionCellData> CollectionSoldier;
    RecordList<CollectionCellData> CollectionItem;
    /// The live battle units of the two teams.
    std::vector<Handle<FSMObject>> PlayerTeamObject;
    std::vector<Handle<FSMObject>> EnemyTeamObject;
    float FirstObjectPosX = 0;

    /// What the rewarded ad on show is for, and the box or shop entry that it concerns.
    AdsRewardType AdsType = AdsRewardType::None;
    std::shared_ptr<RowData> AdsObject;
    /// That ad has closed. The heartbeat grants a reward when it finds this and the reward's own flag set.
    bool RewardAd_isShowEnd = false;
    bool RewardAd_Box = false;
    bool RewardAd_SpeedUp = false;
    bool RewardAd_GoldUp = false;
    bool RewardAd_AtkUp = false;
    bool RewardAd_TimeFreeBox = false;
    bool RewardAd_DailyFreeCarat = false;
    /// The ad for a doubled reward runs, has ended, and has earned its reward.
    bool RewardAd_Double_Start = false;
    bool RewardAD_Double_AdEnd = false;
    bool RewardAD_Double_Reward = false;
    /// An ad has earned its reward, and the main screen has not counted it yet.
    bool Success_RewardAd = false;
    /// The stages started since the ads were last reloaded.
    int m_check_requestad = 0;
    bool m_country_in_europe = false;
    /// The seconds that the consent form must have been up for its answer to count.
    static constexpr float m_GDPR_delayTime = 0.8f;

    /// The language that was picked and waits for its confirmation.
    Language Temp_Change_Language = Language::US;
    /// The handlers of a change of language, by subscriber. A change shows after a restart, so none is
    /// called.
    std::map<const void*, std::function<void()>> Languaged;
    std::string m_MyCountry;
    /// The words that a nickname may not contain.
    std::vector<std::string> Filter_KO;
    std::vector<std::string> Filter_US;
    std::vector<std::string> Filter_JA;

    /// The ranking server has blocked this player for the run.
    bool RankBlock = false;
    /// 0 before the server's version check, 1 when it accepted this version, 2 when it found it too low.
    int Connected_Server = 0;
    /// The cloud's saved game, read and waiting to be applied.
    std::optional<std::vector<std::uint8_t>> CloudLoadData;

    /// The step that was marked last.
    TutorialType m_NowTutorial = TutorialType::None;
    /// Which of the stages 100, 200 ... 5000 this run has reported.
    std::array<bool, 50> stage_over{};

private:
    void ResetQuests();
    /// Adds one copy of a kind: to its record when there is one, else to the squad while that has room.
    std::shared_ptr<SoldierCellData> GrantSoldier(const DBSoldier& kind, bool announceStorage);
    /// Calls `call` after some seconds of game time, whichever screens come and go meanwhile.
    void CallLater(float seconds, std::function<void()> call) const;
    void CompleteRevival();
    void RestartAfterRevival();

    bool m_reviving = false;
};

} // namespace ruvenhall
