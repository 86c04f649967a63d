/*
 * Shows a prompt whose confirm button opens the store page, while its other two buttons just close
 * it.
 */
#include "ui/rewards/ui_review.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "platform/links.h"
#include "widgets/label.h"

namespace ruvenhall {

bool UIReview::Initialize() {
    Bind("Review Panel");
    m_messageLabel = Find<Label>("Message Label");
    Wire({"Esc Sprite", "Yes Sprite", "Black BG"});
    return true;
}

void UIReview::SetActive(bool isActive) {
    if (!isActive) {
        Dismiss();
        return;
    }
    m_messageLabel->text = DBMgr::GetText("1000000926");
    Open();
}

// Confirming closes the prompt too, after the page has been requested. An unknown name returns
// early and leaves it open.
void UIReview::OnClickSprite(Object& obj) {
    if (obj.name == "Yes Sprite")
        Links::Open(Constant::StorePageUrl);
    else if (obj.name != "Esc Sprite" && obj.name != "Black BG")
        return;
    SetActive(false);
}

} // namespace ruvenhall
