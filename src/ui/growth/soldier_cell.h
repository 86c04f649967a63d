#pragma once

#include "ui/common/portrait.h"
#include "ui/growth/level_row.h"

#include <memory>
#include <optional>

namespace ruvenhall {

/// A row of the soldier tab. In the squad it sells levels and moves its soldier up and down; in the storage
/// its button sends the soldier to the squad. A tap beside the buttons opens the soldier's details.
class SoldierCell : public LevelRow {
public:
    void UpdateData(const std::shared_ptr<RowData>& data) override;
    void Refresh();
    /// Greys the gold button unless the player has more than the next level's price. It can still be tapped.
    void LevelUpCheckCover();

    /// Buys that many levels at one price. Refuses a count that would pass the highest level.
    void LevelUp(int level);

private:
    void OnCreate() override;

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

    void MakeBulkOffers() override;
    /// Hides a button whose offer would reach the highest level. Returns whether the player can take it up.
    bool Offer(BulkButton& bulk, int levels);
    bool SetAndInputLeft(int inputcase) { return Offer(m_left, inputcase); }
    void SetAndInputRight(int inputcase) { Offer(m_right, inputcase); }

    std::shared_ptr<SoldierCellData> m_CellData;
    Handle<Object> m_CellObjects;
    Handle<Object> m_SlodierSlotGroup;
    Handle<Object> m_SlotAddSprite;
    Handle<Object> m_ExplanSprite;
    Portrait m_portrait;
    Handle<Label> m_TitleLabel;
    Handle<Label> m_SoldierLevelLabel;
    Handle<Label> m_SoldierEnchantLabel;
    Handle<Label> m_AttackStatusLabel;
    Handle<Label> m_HpStatusLabel;

    Handle<Sprite> m_GoldSprite;
    Handle<Object> m_priceWell;
    Handle<Sprite> m_PositionUp_Icon_Sprite;
    Handle<Sprite> m_PositionDown_Icon_Sprite;
    bool m_PositionUp_Icon_Enable = false;
    bool m_PositionDown_Icon_Enable = false;
};

} // namespace ruvenhall
