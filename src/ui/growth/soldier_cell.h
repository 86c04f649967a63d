#pragma once

#include "foundation/big_integer.h"
#include "foundation/date_time.h"
#include "ui/common/portrait.h"
#include "widgets/scroll_grid.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvenhall {

class Label;

/// A row of the soldier tab. In the squad it sells levels and moves its soldier up and down; in the storage
/// its button sends the soldier to the squad. A tap beside the buttons opens the soldier's details.
class SoldierCell : public ScrollRow {
public:
    void UpdateData(const std::shared_ptr<RowData>& data) override;
    void Refresh();
    /// Greys the gold button unless the player has more than the next level's price. It can still be tapped.
    void LevelUpCheckCover();

    /// Buys that many levels at one price. Refuses a count that would pass the highest level.
    void LevelUp(int level);
    /// Hides the two bulk buttons, or shows those whose offers end below the highest level.
    void SetUpgradeSprite(bool isActive);

private:
    struct GoldButton {
        void SetCovered(bool covered) const;

        Handle<Object> button;
        Handle<Object> cover;
        Handle<Label> captionLabel;
        Handle<Label> priceLabel;
    };

    void OnCreate() override;
    void OnUpdate() override;
    GoldButton BindButton(const std::string& button, const std::string& cover,
                          const std::string& labelPrefix);

    void DrawGoldButton();
    void DrawArrows();
    bool InSquad() const;
    bool AtTopLevel() const;
    /// The discounted price of the next `levels` levels; nothing when the table lacks one of them.
    std::optional<BigInteger> PriceOf(int levels) const;

    void OnClickCell();
    void OnClickGold(Object& obj);
    void TapGoldButton();
    void Move(int places);

    void CountQuickTap();
    void OpenBulkButtons();
    /// Puts an offer on a bulk button, and returns whether it is one that the player can pay.
    bool Offer(const GoldButton& bulk, int levels) const;
    bool SetAndInputLeft(int inputcase);
    void SetAndInputRight(int inputcase);

    std::shared_ptr<SoldierCellData> m_CellData;
    Handle<Object> m_CellObjects, m_SlodierSlotGroup, m_SlotAddSprite, m_ExplanSprite;
    Portrait m_portrait;
    Handle<Label> m_TitleLabel, m_SoldierLevelLabel, m_SoldierEnchantLabel;
    Handle<Label> m_AttackStatusLabel, m_HpStatusLabel;

    GoldButton m_gold, m_left, m_right;
    Handle<Sprite> m_GoldSprite;
    Handle<Object> m_priceWell;
    Handle<Sprite> m_PositionUp_Icon_Sprite, m_PositionDown_Icon_Sprite;
    bool m_PositionUp_Icon_Enable = false;
    bool m_PositionDown_Icon_Enable = false;

    /// The seconds until the bulk buttons close; 0 while they are closed.
    float EnableSecond = 0;
    /// When the gold button was last tapped.
    std::vector<DateTime> GoldClickTime;
    int m_leftuplevel = 100;
    int m_rightuplevel = 10;
};

} // namespace ruvenhall
