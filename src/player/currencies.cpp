/*
 * Changes the player's balances and shows the result. `SetGold` handles gold and `SetGoods` the
 * other three currencies; each answers true to goods that are not its own, so false means that the
 * player could not pay. Both find the balance through one table and spend through `Spend`. Gains
 * of honor and carats also feed the achievements, and gold redraws what it can buy on the tabs in
 * view.
 */
#include "foundation/db_records.h"
#include "foundation/util.h"
#include "player/balance_text.h"
#include "player/notices.h"
#include "player/player_mgr.h"
#include "player/ports/battle_port.h"
#include "player/ports/growth_screens_port.h"
#include "player/ports/main_screen_port.h"
#include "player/ports/services_port.h"

#include <algorithm>
#include <stdexcept>

namespace ruvenhall {

namespace {

/// The most that one gain of honor counts towards the achievements.
constexpr int MaxHonorProgress = 5'000'000;

// Ties a currency to its field in the save and to the message for a player who has too little. The
// member pointer lets the one constant table serve whichever player is passed in.
struct Currency {
    GoodsType goods;
    BigInteger SavedState::*balance;
    std::string_view refusal;
};

constexpr std::array<Currency, 4> Currencies{{
    {GoodsType::Gold, &SavedState::m_Gold, TextId::NotEnoughGold},
    {GoodsType::Honor, &SavedState::m_Honor_New, TextId::NotEnoughHonor},
    {GoodsType::Carat, &SavedState::m_Carat_New, TextId::NotEnoughCarat},
    {GoodsType::SoulStone, &SavedState::m_SoulStone_New, TextId::NotEnoughSoulStone},
}};

const Currency& CurrencyOf(GoodsType goods) {
    for (const Currency& currency : Currencies)
        if (currency.goods == goods)
            return currency;
    // Also reaches callers of `Balance`, who must ask for one of the four. `SetGold` and
    // `SetGoods` filter their goods first.
    throw std::invalid_argument("These goods are no currency");
}

bool Spend(PlayerMgr& player, GoodsType goods, const BigInteger& value) {
    const Currency& currency = CurrencyOf(goods);
    // Tested before anything is taken, so a refusal leaves the balance as it was. Spending the
    // exact balance is allowed.
    if (player.*currency.balance < value) {
        ShowToast(currency.refusal);
        return false;
    }
    player.*currency.balance -= value;
    return true;
}

void ShowBalance(const PlayerMgr& player, GoodsType goods) {
    MainScreenPort::Get().ShowBalance(goods, BalanceText(goods, player.Balance(goods)));
}

void GainGoods(PlayerMgr& player, GoodsType goods, const BigInteger& value, bool counts, bool isdirect) {
    // A carat gain that is not direct is added without being shown; `GoodsDirect2` can bring the
    // display up to date later.
    const bool shown = isdirect || goods != GoodsType::Carat;
    player.*CurrencyOf(goods).balance += value;
    if (shown)
        ShowBalance(player, goods);

    if (goods == GoodsType::Carat && counts)
        player.UpdateAchievement(AchievementType::CaratGet, value);
    if (goods == GoodsType::Honor) {
        // Only the achievements see the cap: a gain of 8,000,000 counts as 5,000,000 there, while
        // the balance and the lifetime total take it whole.
        if (counts)
            player.UpdateAchievement(AchievementType::HonorGet,
                                     std::min<BigInteger>(value, MaxHonorProgress));
        player.m_AccumulateHonor_New += value;
        ServicesPort::Get().ReportLifetimeHonor(player.m_AccumulateHonor_New);
    }

    if (shown)
        player.GoodsDirect(MainScreenPort::Get().GoodsIcon(goods), goods, value);
}

void ShowWhatGoldBuysInQuests(const PlayerMgr& player) {
    GrowthScreensPort& screens = GrowthScreensPort::Get();
    screens.RefreshAutoQuestCover(GoodsType::Gold);
    screens.RefreshQuestGoldSprites();
    for (const auto& quest : player.Quest) {
        // A closed quest can be opened only in turn: if the last opened one is 4, only 5
        // qualifies, and only when the gold suffices.
        const int index = quest->DB->Index;
        if (quest->Use == 1)
            screens.RefreshOpenedQuest(index);
        else
            screens.RefreshClosedQuest(
                index, index - 1 == player.m_LastOpenQuestIndex && quest->CalcOpenGold() <= player.m_Gold);
    }
}

} // namespace

const BigInteger& PlayerMgr::Balance(GoodsType goodstype) const {
    return this->*CurrencyOf(goodstype).balance;
}

bool PlayerMgr::SetGold(GoodsType goodstype, SpendType spendtype, const BigInteger& value) {
    if (goodstype != GoodsType::Gold)
        return true;

    if (spendtype == SpendType::Plus) {
        // The boost doubles gains, never costs. The balance and the floating text both use the
        // doubled figure, so 100 shows as 200.
        const BigInteger gain = GoldUp_Skill_Use ? value * 2 : value;
        m_Gold += gain;
        if (Object* icon = MainScreenPort::Get().GoodsIcon(goodstype))
            BattlePort::Get().ShowGain(*icon, goodstype, Util::ParseString(gain));
    } else if (!Spend(*this, goodstype, value)) {
        return false;
    }

    ShowBalance(*this, goodstype);
    if (IsTabShown(ContentsState::Soldier))
        GrowthScreensPort::Get().RefreshSoldierLevelUpCovers();
    if (IsTabShown(ContentsState::Quest))
        ShowWhatGoldBuysInQuests(*this);
    return true;
}

bool PlayerMgr::SetGoods(GoodsType goodstype, SpendType spendtype, const BigInteger& value,
                         bool upgateAchievement, bool isdirect) {
    if (goodstype != GoodsType::Honor && goodstype != GoodsType::Carat && goodstype != GoodsType::SoulStone)
        return true;

    if (spendtype == SpendType::Plus)
        GainGoods(*this, goodstype, value, upgateAchievement, isdirect);
    else if (Spend(*this, goodstype, value))
        ShowBalance(*this, goodstype);
    else
        return false;

    // Runs after gains and payments alike, since either can change what the carats afford.
    if (goodstype == GoodsType::Carat)
        GrowthScreensPort::Get().RefreshAutoQuestCover(goodstype);
    SaveData_Able = true;
    return true;
}

void PlayerMgr::OpenQuest(QuestCellData& quest) {
    quest.Use = 1;
    quest.UpgradeLevel = 1;
    m_LastOpenQuestIndex = quest.DB->Index;
    // Takes no gold; the price is the caller's to charge. The call is there for its redraw, and
    // must come after the index above is set, so that the next quest is judged against the new
    // one.
    SetGold(GoodsType::Gold, SpendType::Minus, 0);
}

void PlayerMgr::GoodsDirect(Object* starttrans, GoodsType goodstype, const BigInteger& value) {
    // Only the effect: no balance changes here, and without a starting object nothing is shown.
    if (starttrans)
        BattlePort::Get().ShowGain(*starttrans, goodstype, value.ToString());
}

void PlayerMgr::GoodsDirect2(int /*value*/) {
    // Shows the whole current balance, whatever value is passed.
    ShowBalance(*this, GoodsType::Carat);
}

} // namespace ruvenhall
