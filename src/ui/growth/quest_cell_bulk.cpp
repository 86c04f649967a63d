#include "ui/growth/quest_cell.h"

#include "constants/constant.h"
#include "engine/device.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

constexpr std::string_view LevelsText = "1000000090";

/// So many single levels within so many seconds bring the buttons out.
constexpr std::size_t QuickLevels = 3;
constexpr double QuickSeconds = 1.5;
constexpr float SecondsOut = 2;

constexpr int RightLevels = 10;
/// The left button offers the largest power of ten between these that the player can pay, or else the least.
constexpr int MostLeftLevels = 100'000'000;
constexpr int LeastLeftLevels = 100;

} // namespace

bool QuestCell::BulkButton::Offer(int count, const std::string& countText, const BigInteger& total) {
    const bool affordable = total <= PlayerMgr::Instance().m_Gold;
    levels = count;
    price = total;
    plusLabel->text = DBMgr::GetText(LevelsText) + countText;
    priceLabel->text = ShortBalanceText(price);
    SetCovered(!affordable);
    return affordable;
}

void QuestCell::CountQuickLevel() {
    GoldClickTime.push_back(DateTime::Now());
    if (GoldClickTime.size() == QuickLevels) {
        if ((GoldClickTime.back() - GoldClickTime.front()).TotalSeconds() < QuickSeconds)
            KeepBulkButtonsOut();
        GoldClickTime.clear();
    }
    // Buttons that are out follow the new level, or they would sell at the old level's prices.
    if (EnableSecond > 0)
        SetUpgradeSprite(true);
}

void QuestCell::KeepBulkButtonsOut() {
    EnableSecond = SecondsOut;
    SetStepping(true);
}

void QuestCell::OnUpdate() {
    EnableSecond -= Time::UnscaledDelta();
    if (EnableSecond <= 0)
        CloseBtn();
}

void QuestCell::CloseBtn() {
    EnableSecond = 0;
    SetStepping(false);
    SetUpgradeSprite(false);
}

void QuestCell::SetUpgradeSprite(bool isActive) {
    m_left.sprite->SetActive(isActive);
    m_right.sprite->SetActive(isActive);
    if (!isActive)
        return;

    const int level = m_CellData->UpgradeLevel;
    const BigInteger factor = m_CellData->CalcUpgradeGold();
    bool affordable = !AtTopLevel() && SetAndInputLeft(level, Constant::MaxQuestLevel - level, factor, true);
    for (int count = MostLeftLevels; !affordable && count >= LeastLeftLevels; count /= 10)
        affordable = SetAndInputLeft(level, count, factor, false);
    SetAndInputRight(level, RightLevels, factor);
    SetUpgradeSprite_GoldCheck();
}

void QuestCell::UpdateUpgradeInfo(const UpdateStruct& update) {
    if (EnableSecond > 0 && Shows(update))
        SetUpgradeSprite_GoldCheck();
}

void QuestCell::SetUpgradeSprite_GoldCheck() {
    for (BulkButton* button : {&m_left, &m_right})
        button->SetCovered(AtTopLevel() || button->price > PlayerMgr::Instance().m_Gold);
}

bool QuestCell::SetAndInputLeft(int startlevel, int inputcase, const BigInteger& upgradePrice,
                                bool challengeMax) {
    // The sum of the single prices when the count is even; an odd count comes out half a step cheaper.
    const BigInteger from = startlevel - 1;
    const BigInteger to = from + inputcase;
    const BigInteger total =
        upgradePrice * to * to / 2 - upgradePrice * from * from / 2 + upgradePrice * (inputcase / 2);
    return m_left.Offer(inputcase, challengeMax ? "Max" : Util::ParseString(inputcase), total);
}

void QuestCell::SetAndInputRight(int startlevel, int inputcase, const BigInteger& upgradePrice) {
    BigInteger total;
    for (int step = 0; step < inputcase; ++step)
        total += upgradePrice * (BigInteger(startlevel) + step);
    m_right.Offer(inputcase, std::to_string(inputcase), total);
}

void QuestCell::QuestUpgrade(const BulkButton& button) {
    KeepBulkButtonsOut();
    const bool fits = button.levels <= Constant::MaxQuestLevel - m_CellData->UpgradeLevel;
    if (fits && RaiseLevel(button.levels, button.price))
        SetUpgradeSprite(true);
}

} // namespace ruvenhall
