/*
 * Lets the player's rules run without screens, services or a battle. Once constructed, one object
 * serves as all six ports: a command from the rules becomes a line in calls, and a question is
 * answered from a public field that the test can set beforehand. Work that would end later is not
 * finished here; its callback is stored until the test runs it. Data too large for a line, such as
 * a reward, is kept in a field of its own.
 */
#pragma once

#include "engine/object.h"
#include "player/ports/battle_port.h"
#include "player/ports/growth_screens_port.h"
#include "player/ports/main_screen_port.h"
#include "player/ports/ranking_port.h"
#include "player/ports/reward_screens_port.h"
#include "player/ports/services_port.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

namespace ruvenhall {

/// Stands in for the battle's unit, which these tests are not linked with.
class FSMObject : public Component {
public:
    // What Describe returns for this unit. Nothing here changes it, so a unit that was struck
    // looks the same until the test edits its facts.
    BattlePort::UnitFacts facts;
    // The damage of each Strike, oldest first.
    std::vector<BigInteger> hits;
};

/// Everything above the player's rules. It writes each call down as its name and its plain arguments, as in
/// "ShowTeamLevel 12", and keeps the callbacks for the test to run.
class RecordingPorts : public MainScreenPort,
                       public GrowthScreensPort,
                       public RewardScreensPort,
                       public RankingPort,
                       public ServicesPort,
                       public BattlePort {
public:
    // Connect is inherited from six bases, so each call must name its port; a plain Connect()
    // would be ambiguous.
    RecordingPorts() {
        MainScreenPort::Connect();
        GrowthScreensPort::Connect();
        RewardScreensPort::Connect();
        RankingPort::Connect();
        ServicesPort::Connect();
        BattlePort::Connect();
    }

    /// The calls since the last time that they were taken.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    /// How many calls begin with these words.
    int Count(std::string_view words) const {
        // Compares the beginning only, so "RefreshClosedQuest 1" would also count a line for quest
        // 10. Add the next argument or a space to tell them apart.
        return static_cast<int>(
            std::ranges::count_if(calls, [&](const auto& call) { return call.starts_with(words); }));
    }

    // Oldest first, and it grows until Take empties it. A test that reads back() needs at least
    // one call in it.
    std::vector<std::string> calls;
    // The answer of ShownTab. Rows are refreshed for the tab that is open, so a test that expects
    // such calls sets it first.
    ContentsState tab = ContentsState::None;
    bool nickname = false;
    // Filled by PresentReward and given back by PresentedReward, so the rules can read the reward
    // they presented. Empty until then, unless the test sets it.
    std::optional<RewardInfo> reward;
    RewardInfo2 allBoxes;
    /// What waits for an effect, a cover or an ad to end, and for the store's answer.
    std::function<void()> waiting;
    // Takes the store's answer, true or false. It is empty before the first Purchase, and calling
    // it then throws std::bad_function_call.
    std::function<void(bool)> purchase;

private:
    template <class T>
    static std::string Text(const T& value) {
        // The branch is chosen at compile time, because the cast to int would not compile for a
        // string. Enums become their number, so honor is the 2 in "ShowBalance 2 0", and
        // reordering an enum changes the texts that tests expect.
        if constexpr (std::is_enum_v<T>)
            return std::to_string(static_cast<int>(value));
        else if constexpr (std::is_same_v<T, BigInteger>)
            return value.ToString();
        else
            return fmt::format("{}", value);
    }
    // Adds a space and the text of each argument, from left to right: ShowBalance with honor and
    // "0" becomes "ShowBalance 2 0". Without arguments the line is the bare name.
    void Record(std::string call, const auto&... arguments) {
        ((call += " " + Text(arguments)), ...);
        calls.push_back(std::move(call));
    }
    void Hold(std::string call, const std::function<void()>& callback) {
        Record(std::move(call));
        // The cover, the revival effect and the ad share this one slot, so a second one replaces a
        // callback that has not been run. Running it does not clear it.
        waiting = callback;
    }

    // The questions from here to Describe, and Strike and DestroyUnit after them, leave no line in
    // calls, so expected lists need not mention them.
    ContentsState ShownTab() override { return tab; }
    bool ShowsNickname() override { return nickname; }
    // One icon serves every currency, so a test cannot tell from it which one was asked for.
    Object* GoodsIcon(GoodsType) override { return &m_icon; }
    std::optional<RewardInfo> PresentedReward() override { return reward; }
    UnitFacts Describe(const FSMObject& unit) override { return unit.facts; }
    void Strike(FSMObject& unit, const BigInteger& damage) override { unit.hits.push_back(damage); }
    // Not just noted: the object that carries the unit is told to destroy itself.
    void DestroyUnit(FSMObject& unit) override { unit.Owner().Destroy(); }
    // __func__ is the bare name of the method it stands in, so each line carries the port's own
    // method name and renaming a method changes the expected texts.
    void ShowLoadingCover(const std::function<void()>& covered) override { Hold(__func__, covered); }
    void PlayRevivalEffect(const std::function<void()>& done) override { Hold(__func__, done); }
    void ShowRewardAd(const std::function<void()>& closed) override { Hold(__func__, closed); }
    void Purchase(int num, const std::function<void(bool)>& report) override {
        // Only the number is written down. Nothing is bought or refused until the test calls
        // purchase.
        Record(__func__, num);
        purchase = report;
    }
    void PresentReward(UIBoxRewardState state, const RewardInfo& info) override {
        // The line holds the state alone; the reward itself is compared through the field.
        Record(__func__, state);
        reward = info;
    }
    void PresentAllBoxes(const RewardInfo2& rewards) override {
        Record(__func__);
        allBoxes = rewards;
    }

    // Texts are added without quotes, so one that contains spaces cannot be told apart from
    // several arguments.
    void ShowToast(const std::string& text) override { Record(__func__, text); }
    void ShowMessage(const std::string& text) override { Record(__func__, text); }
    void CloseConfirmation() override { Record(__func__); }
    void CloseAdPrompt(Boost boost) override { Record(__func__, boost); }
    void ShowBalance(GoodsType goods, const std::string& text) override { Record(__func__, goods, text); }
    void ShowTeamLevel(int level) override { Record(__func__, level); }
    void RefreshBadges() override { Record(__func__); }
    void RefreshItemBadge() override { Record(__func__); }
    void HideBonusBox() override { Record(__func__); }
    void SilenceRevivalReminder() override { Record(__func__); }
    void SelectTab(ContentsState tab) override { Record(__func__, tab); }
    void ShowSmallLoading(bool shown) override { Record(__func__, shown); }
    void HideLoadingCover() override { Record(__func__); }
    void StopStageFade() override { Record(__func__); }

    void RefreshAutoQuestCover(GoodsType goods) override { Record(__func__, goods); }
    void RefreshQuestGoldSprites() override { Record(__func__); }
    void RefreshOpenedQuest(int questIndex) override { Record(__func__, questIndex); }
    void RefreshClosedQuest(int questIndex, bool canOpen) override { Record(__func__, questIndex, canOpen); }
    void RefreshQuestRows() override { Record(__func__); }
    void ResetQuestTab() override { Record(__func__); }
    void UnlockQuestScrolling() override { Record(__func__); }
    void RefreshSoldierLevelUpCovers() override { Record(__func__); }
    void RebuildSoldierTab() override { Record(__func__); }
    // The record has no plain text form and is left out, here and in the other calls that take
    // one; the line tells the sub-tab but not which soldier.
    void RemoveSoldierRow(const SoldierRecord&, SoldierScrollType subTab) override {
        Record(__func__, subTab);
    }
    void OpenSoldierDetail(const SoldierRecord&) override { Record(__func__); }
    void RefreshSoldierDetail() override { Record(__func__); }
    void CloseSoldierDetail() override { Record(__func__); }
    void HideSoldierDetailModel() override { Record(__func__); }
    void CloseSoldierRankPopup() override { Record(__func__); }
    void RevealSoldier(const SoldierRecord&, bool upgraded, bool transcended) override {
        // The two flags tell the cases apart: an upgrade to the next grade gives "RevealSoldier
        // true false".
        Record(__func__, upgraded, transcended);
    }
    void RefreshSoldierOffers() override { Record(__func__); }
    void ReopenItemTab() override { Record(__func__); }
    void RebuildItemList() override { Record(__func__); }
    void RefreshItemRows() override { Record(__func__); }
    void RemoveItemRow(const std::shared_ptr<ItemCellData>&) override { Record(__func__); }
    void RefreshItemInfo() override { Record(__func__); }
    void RefreshItemInfoBalances() override { Record(__func__); }
    void CloseItemInfo() override { Record(__func__); }
    void RefreshShopRows(ShopTabType list) override { Record(__func__, list); }
    void RefreshGachaBadge() override { Record(__func__); }
    void ShowShopGachaList() override { Record(__func__); }
    void ShowBoostRunning(Boost boost) override { Record(__func__, boost); }

    void PresentDoubledCarat(int carat) override { Record(__func__, carat); }
    void PresentPurchase(int num, int spriteNum, int carat) override {
        Record(__func__, num, spriteNum, carat);
    }
    void PresentProduct(const std::string& productName) override { Record(__func__, productName); }
    void PresentDungeonResult(bool win) override { Record(__func__, win); }
    void PresentOfflineReward(const std::string& time, const std::string& gold,
                              const std::array<int, 4>& boxes) override {
        // The array is written by fmt's range support as one bracketed list, such as [1, 0, 2, 0].
        Record(__func__, time, gold, boxes);
    }
    void RebuildBoxList() override { Record(__func__); }
    void RemoveBoxRow(const std::shared_ptr<BoxCellData>&) override { Record(__func__); }
    void RebuildAchievementList(AchievementSubType list) override { Record(__func__, list); }
    void RefreshAchievementCarat(AchievementSubType list) override { Record(__func__, list); }
    void RefreshDailyAllClear() override { Record(__func__); }
    void RefreshCollectionRows() override { Record(__func__); }
    void CloseRevival() override { Record(__func__); }
    void OpenPlayerInfo() override { Record(__func__); }
    void AskForReview() override { Record(__func__); }
    void GuideSays(const std::string& text) override { Record(__func__, text); }
    void GuidePointsAt(float x, float y) override { Record(__func__, x, y); }
    void GuidePointsAtTab(ContentsState tab) override { Record(__func__, tab); }
    void GuideStopsPointing() override { Record(__func__); }
    void TurnGuideFinger(bool turned) override { Record(__func__, turned); }
    void BringGuideToFront() override { Record(__func__); }

    void CacheBestSoldier() override { Record(__func__); }
    void UploadRank() override { Record(__func__); }
    void CheckVersionThenUploadRank() override { Record(__func__); }
    void DropCachedRankList() override { Record(__func__); }

    void ShowInterstitial() override { Record(__func__); }
    void HideBanner() override { Record(__func__); }
    // Big numbers are written through ToString, as in "ReportLifetimeHonor 7000000".
    void ReportLifetimeHonor(const BigInteger& honor) override { Record(__func__, honor); }
    void ReportRevivals(int count) override { Record(__func__, count); }
    void LogSoldierDraw(int rank) override { Record(__func__, rank); }
    void LogItemDraw(int rank) override { Record(__func__, rank); }
    void LogSoldierEnchant(const std::string& rank) override { Record(__func__, rank); }
    void LogItemEnchant(const std::string& rank) override { Record(__func__, rank); }
    void LogCollectionSoldier(const std::string& rank) override { Record(__func__, rank); }
    void LogCollectionItem(const std::string& rank) override { Record(__func__, rank); }
    void LogBoost(Boost boost) override { Record(__func__, boost); }
    void LogShopAction(const std::string& action) override { Record(__func__, action); }
    void LogRevival(int count) override { Record(__func__, count); }
    void OpenLink(const std::string& url) override { Record(__func__, url); }
    void ShareText(const std::string& chooserTitle, const std::string& title,
                   const std::string& text) override {
        Record(__func__, chooserTitle, title, text);
    }

    void StopBattle() override { Record(__func__); }
    void AbandonBattle() override { Record(__func__); }
    void SetEnemyGold(const BigInteger& gold) override { Record(__func__, gold); }
    void RestartStage() override { Record(__func__); }
    void PlayGlobalSkillEffect() override { Record(__func__); }
    void ClearEffects() override { Record(__func__); }
    void ShowGain(Object&, GoodsType goods, const std::string& amount) override {
        // The object is left out, so the line shows what was gained but not where it appears.
        Record(__func__, goods, amount);
    }
    void PlayBoxDrop(int boxIndex) override { Record(__func__, boxIndex); }

    // Member initializers run before the constructor's body, so the icon exists by the time the
    // ports are connected.
    Object& m_icon = Object::Create("Icon");
};

} // namespace ruvenhall
