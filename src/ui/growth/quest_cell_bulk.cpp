/*
 * Prices the two bulk upgrade buttons of a quest row and carries out upgrades by a number of
 * levels. MakeBulkOffers works out both offers from the current level and gold factor,
 * SetUpgradeSprite_GoldCheck compares the prices held by the buttons with the player's gold, and
 * QuestUpgrade hands an accepted count to RaiseLevel. A row at the top level gets no new offers,
 * only covered buttons.
 */
#include "ui/growth/quest_cell.h"

#include "constants/constant.h"
#include "foundation/util.h"
#include "player/player_mgr.h"

namespace ruvenhall {

namespace {

constexpr int RightLevels = 10;
/// The left button offers the largest power of ten between these that the player can pay, or else the least.
constexpr int MostLeftLevels = 100'000'000;
constexpr int LeastLeftLevels = 100;

} // namespace

void QuestCell::MakeBulkOffers() {
    if (AtTopLevel())
        return SetUpgradeSprite_GoldCheck();

    const int level = m_CellData->UpgradeLevel;
    const BigInteger factor = m_CellData->CalcUpgradeGold();
    // The whole remaining climb is tried first. Each later call replaces the left offer, so the
    // loop has to stop at the first count that can be paid.
    bool affordable = SetAndInputLeft(level, Constant::MaxQuestLevel - level, factor, true);
    for (int count = MostLeftLevels; !affordable && count >= LeastLeftLevels; count /= 10)
        affordable = SetAndInputLeft(level, count, factor, false);
    SetAndInputRight(level, RightLevels, factor);
}

void QuestCell::UpdateUpgradeInfo(const UpdateStruct& update) {
    if (BulkButtonsAreOut() && Shows(update))
        SetUpgradeSprite_GoldCheck();
}

void QuestCell::SetUpgradeSprite_GoldCheck() {
    for (const BulkButton* button : {&m_left, &m_right})
        button->SetCovered(AtTopLevel() || button->price > PlayerMgr::Instance().m_Gold);
}

bool QuestCell::SetAndInputLeft(int startlevel, int inputcase, const BigInteger& upgradePrice,
                                bool challengeMax) {
    // The sum of the single prices when the count is even; an odd count comes out half a step cheaper.
    const BigInteger from = startlevel - 1;
    const BigInteger to = from + inputcase;
    // For level 5, count 10 and factor 2, from is 4 and to is 14: 196 - 16 + 10 = 190, which is 2
    // times the sum of 5 to 14. The closed form spares a loop over up to a hundred million levels.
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

void QuestCell::QuestUpgrade(int upgradelevel, const BigInteger& _upgradeprice) {
    KeepBulkButtonsOut();
    // Offers are not trimmed to the levels left: with 5 to go, the offer of 10 is refused here and
    // RaiseLevel is not called.
    const bool fits = !AtTopLevel() && upgradelevel <= Constant::MaxQuestLevel - m_CellData->UpgradeLevel;
    if (fits && RaiseLevel(upgradelevel, _upgradeprice))
        SetUpgradeSprite(true);
}

} // namespace ruvenhall
