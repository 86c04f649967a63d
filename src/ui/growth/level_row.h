#pragma once

#include "foundation/big_integer.h"
#include "foundation/date_time.h"
#include "widgets/scroll_grid.h"

#include <string>
#include <vector>

namespace ruvenhall {

class Label;
class Sprite;

/// A row that sells levels for gold. Three quick taps on its gold button bring out two more buttons, which
/// sell many levels at once and go away again when they are left alone.
class LevelRow : public ScrollRow {
public:
    /// Puts the bulk buttons away.
    void CloseBtn();

protected:
    /// A button with a price in gold. Its cover only greys it, so that a tap still says what is missing.
    struct GoldButton {
        void Bind(const Object& row, const std::string& name, const std::string& labelPrefix);
        void SetCovered(bool covered) const;

        Handle<Sprite> sprite;
        Handle<Object> cover;
        Handle<Label> plusLabel;
        Handle<Label> priceLabel;
    };

    struct BulkButton : GoldButton {
        /// Shows an offer, and returns whether the player can pay for it.
        bool Offer(int count, const std::string& countText, const BigInteger& total);

        int levels = 0;
        BigInteger price;
    };

    /// Finds the three buttons. The gold button and its cover are named after `goldButton`.
    void BindButtons(const std::string& goldButton);
    /// Shows the bulk buttons with offers for the present level, or hides them.
    void SetUpgradeSprite(bool isActive);
    /// Puts offers on the bulk buttons, which have just been shown.
    virtual void MakeBulkOffers() = 0;

    /// To be called after each single level that counts towards bringing the bulk buttons out.
    void CountQuickTap();
    /// Starts the bulk buttons' time afresh.
    void KeepBulkButtonsOut();
    bool BulkButtonsAreOut() const { return EnableSecond > 0; }

    GoldButton m_goldButton;
    BulkButton m_left;
    BulkButton m_right;

private:
    void OnUpdate() override;

    /// The real seconds until the bulk buttons go away; 0 while they are away.
    float EnableSecond = 0;
    /// When the latest taps were counted.
    std::vector<DateTime> GoldClickTime;
};

/// Marks a level that was just bought with a sparkle and a rising label over the row's picture.
void ShowLevelUp(Object& picture);

} // namespace ruvenhall
