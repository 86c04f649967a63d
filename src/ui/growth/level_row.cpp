/*
 * Runs the gold button and the two bulk buttons that rows selling levels have in common. A derived
 * row calls BindButtons once, then CountQuickTap after each single purchase; quick purchases start
 * a countdown and show the bulk buttons. While the countdown runs, OnUpdate reduces it, and
 * CloseBtn hides the buttons at its end. EnableSecond is the shared state: above 0 means that the
 * buttons are out.
 */
#include "ui/growth/level_row.h"

#include "battle/effect_mgr.h"
#include "battle/feedback/floating_labels.h"
#include "engine/device.h"
#include "foundation/db_mgr.h"
#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

constexpr std::string_view LevelsText = "1000000090";

constexpr Color Caption = Color::Rgb(0xFFFFFF);
constexpr Color CoveredCaption = Color::Rgb(0xC9B8A8);
constexpr Color Price = Color::Rgb(0xFFF17A);
constexpr Color CoveredPrice = Color::Rgb(0xFF8A6B);

/// So many taps within so many seconds bring the bulk buttons out.
constexpr std::size_t QuickTaps = 3;
constexpr double QuickSeconds = 1.5;
constexpr float SecondsOut = 2;

} // namespace

// With "Quest Gold" and "Upgrade" this looks for "Quest Gold Sprite", "Quest Gold Cover Sprite",
// "Upgrade Plus Label" and "Upgrade Price Label", so the children's names in the scene must match.
void LevelRow::GoldButton::Bind(const Object& row, const std::string& name, const std::string& labelPrefix) {
    sprite = row.Find<Sprite>(name + " Sprite");
    cover = row.Find(name + " Cover Sprite");
    plusLabel = row.Find<Label>(labelPrefix + " Plus Label");
    priceLabel = row.Find<Label>(labelPrefix + " Price Label");
}

void LevelRow::GoldButton::SetCovered(bool covered) const {
    cover->SetActive(covered);
    plusLabel->color = covered ? CoveredCaption : Caption;
    priceLabel->color = covered ? CoveredPrice : Price;
}

// Stores the count and the price with the button, so that a tap can buy exactly what the labels
// promise. Gold equal to the total is enough.
bool LevelRow::BulkButton::Offer(int count, const std::string& countText, const BigInteger& total) {
    const bool affordable = total <= PlayerMgr::Instance().m_Gold;
    levels = count;
    price = total;
    plusLabel->text = DBMgr::GetText(LevelsText) + countText;
    priceLabel->text = ShortBalanceText(price);
    SetCovered(!affordable);
    return affordable;
}

void LevelRow::BindButtons(const std::string& goldButton) {
    m_goldButton.Bind(Owner(), goldButton, "Upgrade");
    m_left.Bind(Owner(), "Left Upgrade", "Left Upgrade");
    m_right.Bind(Owner(), "Right Upgrade", "Right Upgrade");
    // Comes last because it hides the bulk sprites, which must have been found by then.
    CloseBtn();
}

void LevelRow::SetUpgradeSprite(bool isActive) {
    m_left.sprite->SetActive(isActive);
    m_right.sprite->SetActive(isActive);
    if (isActive)
        MakeBulkOffers();
}

void LevelRow::CountQuickTap() {
    GoldClickTime.push_back(DateTime::Now());
    // Taps are judged in separate groups of three. Taps at 0, 0.6 and 1.4 seconds span 1.4, which
    // is under 1.5, and bring the buttons out. Either way the list is cleared, so the next tap
    // starts a new group.
    if (GoldClickTime.size() == QuickTaps) {
        if ((GoldClickTime.back() - GoldClickTime.front()).TotalSeconds() < QuickSeconds)
            KeepBulkButtonsOut();
        GoldClickTime.clear();
    }
    // Buttons that are out follow the new level, or they would sell at the old level's prices.
    if (BulkButtonsAreOut())
        SetUpgradeSprite(true);
}

void LevelRow::KeepBulkButtonsOut() {
    // Only starts the clock and the stepping; showing the buttons is left to SetUpgradeSprite.
    EnableSecond = SecondsOut;
    SetStepping(true);
}

void LevelRow::OnUpdate() {
    // Unscaled time keeps the two seconds real even when the game runs faster or is paused.
    EnableSecond -= Time::UnscaledDelta();
    if (!BulkButtonsAreOut())
        CloseBtn();
}

void LevelRow::CloseBtn() {
    // The countdown may have gone below 0, or may still be running when a caller closes the
    // buttons early, so it is set back to exactly 0.
    EnableSecond = 0;
    SetStepping(false);
    SetUpgradeSprite(false);
}

void ShowLevelUp(Object& picture) {
    EffectMgr::Instance().UIPlay("Efx-QuestUpgrade", picture);
    LabelAlphaComponent::ShowAt(picture);
}

} // namespace ruvenhall
