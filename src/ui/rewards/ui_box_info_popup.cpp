/*
 * Fills a popup with the facts of one box and lets its icon jump and land. Opening stores the cell
 * data first, because DataRefresh reads everything from it. The name and the honor and carat
 * ranges come from the box's own record, while the lock time and grades come from a table here
 * that is looked up by box index. A tap on either wired object closes the popup.
 */
#include "ui/rewards/ui_box_info_popup.h"

#include "constants/constant.h"
#include "engine/tween.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "ui/rewards/box_kinds.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

#include <fmt/format.h>

namespace ruvenhall {

namespace {

struct BoxFacts {
    const char* lockTime;
    const char* grades;
};

constexpr std::array<BoxFacts, 4> FactsOfBox{
    {{"00:15:00", "1~3"}, {"00:30:00", "1~4"}, {"00:60:00", "1~5"}, {"02:00:00", "1~6"}}};
// Box indices count from 1, so the table's size is also the highest index it covers.
constexpr int BestBox = FactsOfBox.size();

constexpr float RestingY = 52;
constexpr float PeakY = 170;

} // namespace

bool UIBoxInfoPopup::Initialize() {
    Bind("Box Info Popup Panel");
    m_NameLabel = Find<Label>("Name Label");
    m_BoxIconSprite = Find<Sprite>("Box Icon Sprite");
    m_HonorLabel = Find<Label>("Honor Label");
    m_CaratLabel = Find<Label>("Carat Label");
    m_LockReleaseTimeLabel = Find<Label>("Lock Release Time Label");
    m_EquipGradeLabel = Find<Label>("Equip Grade Label");
    Wire({"Black BG", "Esc Sprite"});
    return true;
}

bool UIBoxInfoPopup::SetActive(bool isActive, std::shared_ptr<BoxCellData> celldata) {
    if (!isActive) {
        Dismiss();
        return true;
    }
    m_CellData = std::move(celldata);
    DataRefresh();
    BounceBox();
    Open();
    return true;
}

void UIBoxInfoPopup::DataRefresh() {
    const DBBox& box = *m_CellData->DB;
    // The free box borrows the icon, lock time and grades of box 4, but keeps its own name and
    // ranges.
    const int look = box.Index == FreeBoxIndex ? BestBox : box.Index;
    m_NameLabel->text = DBMgr::GetText(ContentsIndex::Box, box.Index);
    m_BoxIconSprite->SetSprite(BoxSpriteName(look));
    m_HonorLabel->text = fmt::format("{}~{}", box.MinHonor, box.MaxHonor);
    m_CaratLabel->text = fmt::format("{}~{}", box.MinCarat, box.MaxCarat);
    // Keeps look - 1 inside the table. Box 2 reads entry 1, which gives 00:30:00 and 1~4.
    if (look >= 1 && look <= BestBox) {
        m_LockReleaseTimeLabel->text = FactsOfBox[look - 1].lockTime;
        m_EquipGradeLabel->text = FactsOfBox[look - 1].grades;
    }
}

void UIBoxInfoPopup::OnClickSprite(Object& /*obj*/) {
    SetActive(false);
}

void UIBoxInfoPopup::BounceBox() {
    Object& box = m_BoxIconSprite->Owner();
    const float seconds = Constant::PanelTweenTime * PlayerMgr::Instance().NowTimeScale;
    // A jump left from an earlier opening must stop before the position and scale are reset, or it
    // would go on moving the icon.
    Tween::Cancel(box);
    box.position = {box.position.x, RestingY, 0};
    box.SetScale(0);
    // Growing takes as long as the rise and the fall together: with seconds at 0.2, the icon
    // reaches full size after 0.4, as it lands.
    Tween::Scale(box, 1, 2 * seconds);
    Tween::MoveLocalY(box, PeakY, seconds).Then([&box, seconds] {
        Tween::MoveLocalY(box, RestingY, seconds).With(Ease::OutBounce);
    });
}

} // namespace ruvenhall
