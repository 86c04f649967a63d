/*
 * Draws a soldier's row in the growth screen, either as a real soldier, as a placeholder with an
 * explanation or as a slot to be added. UpdateData takes the entry and Refresh draws all of it,
 * ending with the gold button and the arrows. What these offer depends on whether the row belongs
 * to the squad list and whether the soldier is at the top level. LevelUpCheckCover can also run
 * alone, to follow the player's gold without a full redraw.
 */
#include "ui/growth/soldier_cell.h"

#include "constants/constant.h"
#include "engine/collider.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "ui/growth/screen_parts.h"
#include "ui/growth/soldier_sheet.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

constexpr float DisabledArrowAlpha = 80 / 255.0f;

/// Where the gold button's text stands: beside the coin under the caption, or alone on the button.
struct TextPlace {
    // The origin moves the label's parent, while `x` moves the label inside it.
    Vec3 origin;
    Vec2 size;
    float x;
};
const TextPlace BesideCoin{{12, -10, 0}, {74, 27}, -36};
const TextPlace Alone{{0, 4, 0}, {104, 56}, 0};

// Below 1000 a decimal place is added, so 950 reads 950.0 where the separator is a dot. From 1000
// up the short text is used as it comes.
std::string StatText(const BigInteger& value) {
    const std::string text = ShortBalanceText(value);
    return value < 1000 ? text + Util::DecimalSeparator() + '0' : text;
}

} // namespace

void SoldierCell::OnCreate() {
    Object& row = Owner();
    m_CellObjects = row.Find("Cell Objects");
    m_SlodierSlotGroup = row.Find("Soldier Slot Group");
    m_SlotAddSprite = row.Find("Slot Add Sprite");
    m_ExplanSprite = row.Find("Explan Sprite");
    m_portrait = Portrait(row.Find("Portrait"));
    m_TitleLabel = row.Find<Label>("Title Label");
    m_SoldierLevelLabel = row.Find<Label>("Soldier Level Label");
    m_SoldierEnchantLabel = row.Find<Label>("Soldier Enchant Label");
    m_AttackStatusLabel = row.Find<Label>("Attack Status Label");
    m_HpStatusLabel = row.Find<Label>("Hp Status Label");
    m_GoldSprite = row.Find<Sprite>("Gold Sprite");
    m_priceWell = row.Find("Soldier Gold Sprite/Price Well");
    m_PositionUp_Icon_Sprite = row.Find<Sprite>("PositionUp_Icon_Sprite");
    m_PositionDown_Icon_Sprite = row.Find<Sprite>("PositionDown_Icon_Sprite");
    // The lookups above do not cover the gold button or the two bulk buttons. The click loop below
    // needs their sprites, so this call must come before it.
    BindButtons("Soldier Gold");

    OnClick(row, [this](Object&) { OnClickCell(); });
    // All five share one handler, which gets the tapped object and can tell them apart by it.
    for (const Handle<Sprite>& button : {m_goldButton.sprite, m_left.sprite, m_right.sprite,
                                         m_PositionUp_Icon_Sprite, m_PositionDown_Icon_Sprite})
        OnClick(button->Owner(), [this](Object& obj) { OnClickGold(obj); });
}

void SoldierCell::UpdateData(const std::shared_ptr<RowData>& data) {
    if (auto soldier = std::dynamic_pointer_cast<SoldierCellData>(data)) {
        m_CellData = std::move(soldier);
        // The row may have held another soldier, so its bulk buttons are closed before the new one
        // is drawn.
        CloseBtn();
        Refresh();
    }
}

void SoldierCell::Refresh() {
    const SoldierCellData& soldier = *m_CellData;
    m_CellObjects->SetActive(!soldier.Explan);
    m_ExplanSprite->SetActive(soldier.Explan);
    m_SlodierSlotGroup->SetActive(!soldier.SlotAdd);
    m_SlotAddSprite->SetActive(soldier.SlotAdd);
    // The two special rows stop here, so the soldier's record and status are read only for a real
    // soldier.
    if (soldier.Explan || soldier.SlotAdd)
        return;

    m_TitleLabel->text = Constant::ItemNameColor + SoldierName(*soldier.DB);
    // The colour tag ends the name's colour, so the copies stand in white.
    if (soldier.HaveSoldier >= 1)
        m_TitleLabel->text += "[ffffff]" + CopiesText(soldier);
    m_portrait.Show(soldier);
    m_SoldierLevelLabel->text = LevelText(soldier);
    m_SoldierEnchantLabel->text = EnchantText(soldier);

    const SoldierCellData::SoldierStatus status = soldier.Status();
    m_AttackStatusLabel->text = StatText(status.Attack);
    m_HpStatusLabel->text = StatText(status.Hp);
    DrawGoldButton();
    DrawArrows();
}

void SoldierCell::DrawGoldButton() {
    // There are three cases: a squad member below the top level shows a price, one at the top
    // level shows the Max text, and a soldier outside the squad shows the text for joining it.
    const bool priced = InSquad() && !AtTopLevel();
    m_goldButton.plusLabel->SetActive(priced);
    m_priceWell->SetActive(priced);
    m_GoldSprite->SetActive(priced);
    m_goldButton.sprite->SetSprite(InSquad() ? "Skin_ButtonGreen" : "Skin_ButtonBlue");

    Label& label = *m_goldButton.priceLabel;
    const TextPlace& place = priced ? BesideCoin : Alone;
    label.Owner().Parent()->position = place.origin;
    label.Owner().position = {place.x, 0, 0};
    label.size = place.size;
    // A price starts at the label's left edge and grows away from the coin, while a caption is
    // centred and may wrap.
    label.pivot.x = priced ? 0 : 0.5f;
    label.style.wraps = !priced;
    if (!priced)
        label.text = DBMgr::GetText(InSquad() ? TextId::Max : TextId::ToSquad);
    else if (const auto price = PriceOf(1))
        label.text = ShortBalanceText(*price);
    LevelUpCheckCover();
}

void SoldierCell::DrawArrows() {
    // The first soldier cannot move up nor the last one down: of three, index 2 fails 2 + 1 < 3.
    // An arrow that cannot be used stays visible but faded, and both are hidden outside the squad.
    m_PositionUp_Icon_Enable = m_CellData->m_Index > 0;
    m_PositionDown_Icon_Enable = m_CellData->m_Index + 1 < std::ssize(PlayerMgr::Instance().Soldier);
    m_PositionUp_Icon_Sprite->SetActive(InSquad());
    m_PositionDown_Icon_Sprite->SetActive(InSquad());
    m_PositionUp_Icon_Sprite->SetAlpha(m_PositionUp_Icon_Enable ? 1 : DisabledArrowAlpha);
    m_PositionDown_Icon_Sprite->SetAlpha(m_PositionDown_Icon_Enable ? 1 : DisabledArrowAlpha);
}

void SoldierCell::LevelUpCheckCover() {
    // Placeholder rows have no price to check, and this method may be called on them directly.
    if (m_CellData->Explan || m_CellData->SlotAdd)
        return;
    if (InSquad() && !AtTopLevel()) {
        const auto price = PriceOf(1);
        m_goldButton.SetCovered(!price || PlayerMgr::Instance().m_Gold <= *price);
    } else {
        // Without a price the gold does not matter: a squad member at the top level is covered,
        // and a soldier who can still join is not.
        m_goldButton.cover->SetActive(InSquad());
        m_goldButton.priceLabel->color = Color::Rgb(0xFFFFFF);
    }
}

bool SoldierCell::InSquad() const {
    // Membership is told by the list that the row belongs to, not by a search through the player's
    // soldiers.
    return m_CellData->ScrollType == SoldierScrollType::Soldier;
}

bool SoldierCell::AtTopLevel() const {
    return m_CellData->Level >= Constant::MaxSoldierLevel;
}

} // namespace ruvenhall
