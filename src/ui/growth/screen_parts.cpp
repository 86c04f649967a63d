/*
 * Switches the shared button parts of the growth screens between their looks and opens the
 * confirmation popup with its sound.
 */
#include "ui/growth/screen_parts.h"

#include "engine/collider.h"
#include "foundation/db_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/common/ui_popup.h"
#include "ui/main/ui_mgr.h"

namespace ruvenhall {

namespace {

constexpr float UnselectedScale = 0.94f;

} // namespace

void PageButton::SetSelected(bool selected) const {
    cover->SetActive(!selected);
    sprite->SetScale(selected ? 1 : UnselectedScale);
}

// The collider and the cover follow `usable` alone, so a hidden button already has the right state
// when it is shown again.
void CoveredButton::Show(bool shown, bool usable) const {
    button->SetActive(shown);
    button->Get<Collider>().SetEnabled(usable);
    cover->SetActive(!usable);
}

void AskToConfirm(std::string_view textId, std::shared_ptr<RowData> subject, UiYesNoPopupType type) {
    SoundMgr::Instance().Play_OpenPopup();
    UIMgr::Instance().Popup->SetActive(true, DBMgr::GetText(textId), std::move(subject), type);
}

} // namespace ruvenhall
