/*
 * Shows a shortage message beside the icon of the goods concerned, and hides by shifting the panel
 * 3000 units to the left.
 */
#include "ui/common/ui_goods_empty_popup.h"

#include "constants/constant.h"
#include "engine/collider.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

bool UIGoodsEmptyPopup::Initialize() {
    PopupPanel = FindObject("Goods Empty Popup Panel");
    GoodsSprite = PopupPanel->Find<Sprite>("Goods Sprite");
    MessageLabel = PopupPanel->Find<Label>("Message Label");
    for (const char* name : {"Esc Sprite", "One Sprite"})
        OnClick(PopupPanel->Find(name), [this](Object&) { SetActive(false); });
    // The panel stays active from here on, so its position, not `ActiveSelf`, tells whether it is
    // shown.
    PopupPanel->SetActive(true);
    return SetActive(false);
}

bool UIGoodsEmptyPopup::SetActive(bool isActive, GoodsType type, const std::string& message) {
    PopupPanel->position.x = isActive ? 0 : -3000;
    if (isActive) {
        Type = type;
        // Any type but `Honor`, `None` included, gets the carat icon.
        GoodsSprite->SetSprite(type == GoodsType::Honor ? Constant::HonorSpriteName
                                                        : Constant::CaratSpriteName);
        MessageLabel->text = message;
    }
    return true;
}

} // namespace ruvenhall
