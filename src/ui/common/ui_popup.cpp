/*
 * Runs one reusable dialog for many questions. `SetActive` stores the question's type and record,
 * `ShowPrice` derives the price line from the two, and `Confirm` uses the same pair when Yes is
 * tapped. The record is kept as its base class and cast back by `Subject`, so type and record have
 * to match. The question whether to quit also shows the middle ad and sits lower.
 */
#include "ui/common/ui_popup.h"

#include "constants/constant.h"
#include "foundation/db_records.h"
#include "player/player_mgr.h"
#include "runtime/scene_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "ui/growth/ui_soldier_buy_popup_panel.h"
#include "ui/main/ui_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

/// The question whether to quit sits lower than the others, below the middle ad.
constexpr float QuitQuestionY = -200;

} // namespace

bool UIPopup::Initialize() {
    Bind("Popup Panel");
    m_MessageLabel = Find<Label>("Message Label");
    m_SellPriceOgj = Find("SellPrice");
    m_SellPriceLabel = Find<Label>("SellPriceLabel");
    m_SellPriceGoodsSprite = Find<Sprite>("Goods Sprite");
    Wire({"Yes Sprite", "No Sprite"});
    return true;
}

bool UIPopup::SetActive(bool isActive, const std::string& message, std::shared_ptr<RowData> obj,
                        UiYesNoPopupType type) {
    if (!isActive) {
        // `Dismiss` returns false for a dialog that is already closed, so a repeated close does
        // not touch the ad. `m_PopupType` still holds the type of the question being closed.
        if (Dismiss() && m_PopupType == UiYesNoPopupType::ApplicationQuit)
            AdMgr::Instance().HideMiddle();
        return true;
    }

    // Both fields must be set before `ShowPrice`, which reads them.
    m_Obj = std::move(obj);
    m_PopupType = type;
    const bool quits = type == UiYesNoPopupType::ApplicationQuit;
    if (quits)
        AdMgr::Instance().ShowMiddle();
    // The place is set at each opening, so the lower position of the quit question does not carry
    // over to the next one.
    MainPanel->Owner().position = {0, quits ? QuitQuestionY : 0, 0};
    m_MessageLabel->text = message;
    ShowPrice();
    Open();
    return true;
}

// Shows a price only where the question's type and the class of its record fit one of the four
// pairs below; otherwise the line stays hidden and the message moves to the middle.
void UIPopup::ShowPrice() {
    // The sign tells the direction: a sale at 50 reads "+ 50" with the honor icon, a purchase at
    // 50 reads "- 50" with the soul icon.
    const auto show = [this](const char* icon, const char* sign, int price) {
        m_SellPriceOgj->SetActive(true);
        m_SellPriceGoodsSprite->SetSprite(icon);
        m_SellPriceLabel->text = sign + std::to_string(price);
    };
    // The cast yields null for a record of another class or for none, so at most the fitting
    // pointer is set.
    const auto item = Subject<ItemCellData>();
    const auto soldier = Subject<SoldierCellData>();

    // The dialog is reused, so a price left by the previous question has to be hidden first.
    m_SellPriceOgj->SetActive(false);
    if (item && m_PopupType == UiYesNoPopupType::ItemCell)
        show(Constant::HonorSpriteName, "+ ", item->CellPrice());
    else if (soldier && m_PopupType == UiYesNoPopupType::SoldierSell)
        show(Constant::HonorSpriteName, "+ ", soldier->DB->BuyHonorPrice());
    else if (soldier && m_PopupType == UiYesNoPopupType::SoldierBuyCollection)
        show(Constant::SoulSpriteName, "- ", soldier->DB->BuySoulStonePrice());
    else if (item && m_PopupType == UiYesNoPopupType::ItemBuyCollection)
        show(Constant::SoulSpriteName, "- ", item->BuySoulStonePrice());

    // Without a price the question has the whole well to itself.
    m_MessageLabel->Owner().position.y = m_SellPriceOgj->ActiveSelf() ? 24 : 0;
}

void UIPopup::OnClickSprite(Object& obj) {
    if (obj.name == "Yes Sprite")
        Confirm();
    else if (obj.name == "No Sprite")
        SetActive(false);
}

// The operations on soldiers and items close the dialog themselves.
void UIPopup::Confirm() {
    PlayerMgr& player = PlayerMgr::Instance();
    switch (m_PopupType) {
    case UiYesNoPopupType::SoldierBuy:
        player.SoldierBuyGo(Subject<SoldierCellData>());
        break;
    case UiYesNoPopupType::ItemCell:
        SoundMgr::Instance().Play_Button_Touch();
        player.ItemSell(Subject<ItemCellData>());
        break;
    case UiYesNoPopupType::SoldierSell:
        SoundMgr::Instance().Play_Button_Touch();
        player.SoldierSell(Subject<SoldierCellData>());
        break;
    case UiYesNoPopupType::RemoveBox:
        player.RemoveBox(Subject<BoxCellData>());
        SetActive(false);
        break;
    case UiYesNoPopupType::RefreshSoldierList:
        // The soldier list is shown anew only if the refill went through, but the dialog closes
        // either way.
        if (player.BuySoldierRefill())
            UIMgr::Instance().SoldierBuyPopup->SetActive(true, true, true);
        SetActive(false);
        break;
    case UiYesNoPopupType::ApplicationQuit:
        SceneMgr::Instance().StartQuit(true);
        break;
    case UiYesNoPopupType::SoldierRank:
        player.SoldierRankUp(Subject<SoldierCellData>());
        break;
    case UiYesNoPopupType::SoldierGrade:
        player.SoldierGradeUp(Subject<SoldierCellData>());
        break;
    case UiYesNoPopupType::SoldierBuyCollection:
        player.SoldierBuyGoCollection(Subject<SoldierCellData>());
        break;
    case UiYesNoPopupType::ItemBuyCollection:
        player.ItemBuyGoCollection(Subject<ItemCellData>());
        break;
    // For other types, such as `None`, Yes does nothing and the dialog stays open.
    default:
        break;
    }
}

} // namespace ruvenhall
