/*
 * Shows the soldier or the item catalogue in one shared panel. Each opening empties the list,
 * scrolls it to the top and fills the title, icon and rows for the requested type from the
 * player's collections. UpdateCellRefresh redraws the existing rows without filling the list
 * again.
 */
#include "ui/rewards/ui_collection_panel.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "ui/common/gui_test_scroll_view.h"
#include "ui/rewards/collection_cell.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

constexpr std::string_view SoldiersTitle = "1000000052";
constexpr std::string_view ItemsTitle = "1000000053";

} // namespace

bool UICollectionPanel::Initialize() {
    Bind("Collection Panel");
    m_TitleLabel = Find<Label>("Title Label");
    m_TitleIconSprite = Find<Sprite>("Title Icon Sprite");
    m_ScrollView = Find<GUITestScrollView>("Scroll View");
    Wire({"Esc Sprite", "Black BG"});
    return true;
}

bool UICollectionPanel::SetActive(bool isActive, ContentsIndex type) {
    if (isActive) {
        Open();
        ScrollSetting(type);
    } else if (Dismiss()) {
        AdMgr::Instance().HideBanner();
    }
    return true;
}

void UICollectionPanel::OnClickSprite(Object& /*obj*/) {
    SoundMgr::Instance().Play_Button_Touch();
    SetActive(false);
}

void UICollectionPanel::ScrollSetting(ContentsIndex type) {
    // The scroll view is bound in Initialize, so an earlier call has nothing to fill.
    if (!IsInitialize)
        return;
    m_ScrollView->RemoveAll();
    m_ScrollView->Grid().ScrollTo(0);
    // Tested after the clearing, so that another type leaves an empty list and not the rows of the
    // last one.
    if (type != ContentsIndex::Soldier && type != ContentsIndex::Item)
        return;

    const bool soldiers = type == ContentsIndex::Soldier;
    const PlayerMgr& player = PlayerMgr::Instance();
    m_TitleLabel->text = DBMgr::GetText(soldiers ? SoldiersTitle : ItemsTitle);
    m_TitleIconSprite->SetSprite(soldiers ? Constant::SoldierSpriteName : Constant::EquipSpriteName);
    m_ScrollView->Fill(soldiers ? player.CollectionSoldier : player.CollectionItem);
}

void UICollectionPanel::UpdateCellRefresh() {
    m_ScrollView->ForEachRow<CollectionCell>(&CollectionCell::Refresh);
}

} // namespace ruvenhall
