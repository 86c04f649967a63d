/*
 * Shows the squad and the storage in one scroll view, and opens the soldier shop over them. A tap
 * goes through the tutorial's gates to `SetActive`, which marks the page button and calls
 * `SoldierScrollSetting` to refill the list and the counts. `SoldierScrollType` remembers the page
 * on show, and a language change redraws from it. In the player's data, `Soldier` is the squad and
 * `SoldierTeam` is the storage.
 */
#include "ui/growth/ui_soldier.h"

#include "constants/constant.h"
#include "engine/collider.h"
#include "engine/console.h"
#include "foundation/db_records.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/common/gui_test_scroll_view.h"
#include "ui/growth/soldier_cell.h"
#include "ui/growth/ui_soldier_buy_popup_panel.h"
#include "ui/main/ui_mgr.h"
#include "widgets/label.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

namespace ruvenhall {

namespace {

/// The storage lists the most advanced soldiers first.
auto Advancement(const SoldierCellData& soldier) {
    // Compared from left to right, so transcend 1 at rank 3 goes before transcend 0 at rank 5. The
    // index is negated to put the lower one first in a full tie: -4 is above -9.
    return std::tuple(soldier.Transcend, soldier.DB->Rank, soldier.Enchant, soldier.Level,
                      -soldier.DB->Index);
}

/// Whether the tutorial has begun a pair of steps that a visit to the shop would break up.
bool TutorialHoldsShop() {
    using enum TutorialType;
    const PlayerMgr& player = PlayerMgr::Instance();
    const auto between = [&player](TutorialType done, TutorialType open) {
        return player.TutorialCompare(done) && !player.TutorialCompare(open);
    };
    // The stretch from step 8 to step 9 is left out on purpose of the sequence: opening the shop
    // is what completes step 9, so holding it there would stall the tutorial.
    return between(Tuto_5, Tuto_6) || between(Tuto_6, Tuto_7) || between(Tuto_7, Tuto_8) ||
           between(Tuto_9, Tuto_10) || between(Tuto_10, Tuto_11);
}

} // namespace

bool UISoldier::Initialize() {
    const Object& group = FindObject("Soldier Group");
    SoldierSubGroup = group.Find("Soldier Object Group");
    ScrollView = group.Find<GUITestScrollView>("Soldier Scroll View");
    m_squadButton = {group.Find("Soldier Team Sprite"), group.Find("Soldier Team Cover")};
    m_storageButton = {group.Find("Soldier Reserved Sprite"), group.Find("Soldier Reserved Cover")};
    m_TeamLabel = group.Find<Label>("Soldier Team Count");
    m_ReservedLabel = group.Find<Label>("Soldier Reserved Count");
    for (const char* name : {"Soldier Team Obj", "Soldier Reserved Obj", "Soldier Buy Sprite"})
        OnClick(group.Find(name), [this](Object& obj) { OnClickSprite(obj); });
    IsInitialize = true;
    return true;
}

void UISoldier::OnClickSprite(Object& obj) {
    if (obj.name == "Soldier Buy Sprite") {
        // The shop button has its own gate, because the tutorial needs the shop before the page
        // buttons are released.
        if (TutorialHoldsShop())
            return;
        SoundMgr::Instance().Play_OpenPopup();
        SetActive(true, Page::SoldierBuy);
    } else if (TutorialIsPast()) {
        SoundMgr::Instance().Play_Button_Touch();
        SetActive(true, obj.name == "Soldier Team Obj" ? Page::Soldier : Page::SoldierStorage);
    }
}

void UISoldier::SetActive(bool isActive, Page type) {
    SoldierSubGroup->SetActive(isActive);
    if (!isActive)
        return;
    // The shop is no page of the list, so it leaves the buttons and the remembered page as they
    // are.
    if (type == Page::Soldier || type == Page::SoldierStorage) {
        m_squadButton.SetSelected(type == Page::Soldier);
        m_storageButton.SetSelected(type == Page::SoldierStorage);
        // Compared before the new page is stored. Rebuilding the same page keeps its scroll
        // position, and a change of page starts at the top.
        if (type != SoldierScrollType)
            ScrollView->Grid().ScrollTo(0);
        SoldierScrollType = type;
    }
    SoldierScrollSetting(type);
}

bool UISoldier::SoldierScrollSetting(Page type) {
    if (type == Page::SoldierBuy) {
        UIMgr::Instance().SoldierBuyPopup->SetActive(true);
        UIMgr::OpenBanner();
    } else if (type == Page::Soldier) {
        // The squad is listed in its own order, while the storage is sorted anew at each fill.
        ScrollView->Fill(PlayerMgr::Instance().Soldier);
    } else if (type == Page::SoldierStorage) {
        ScrollView->Fill(BestFirst(PlayerMgr::Instance().SoldierTeam, Advancement));
    }
    CheckCount(type);
    return true;
}

void UISoldier::CheckCount(Page type) {
    if (type != Page::Soldier && type != Page::SoldierStorage)
        return;
    const PlayerMgr& player = PlayerMgr::Instance();
    // Storage entries with `Explan` set are not counted, so the number can be lower than the
    // entries held: five with one such entry count as four.
    SlotUpdate(static_cast<int>(player.Soldier.size()),
               static_cast<int>(std::ranges::count(player.SoldierTeam, false, &SoldierCellData::Explan)));
}

void UISoldier::SlotUpdate(int count, int count_storage) {
    const auto outOf = [](int held, int limit) {
        // The colour code stands after the held number, so it applies to the limit: 3 of 8 becomes
        // "3", the code, then " / 8".
        return fmt::format("{}{} / {}", held, Constant::SoldierCountColor, limit);
    };
    m_TeamLabel->text = outOf(count, PlayerMgr::Instance().SoldierSlot);
    m_ReservedLabel->text = outOf(count_storage, Constant::MaxSoldierTeam);
}

void UISoldier::UpdateCellRefresh(const std::shared_ptr<SoldierCellData>& celldata, Page type) {
    const auto& rows = ScrollView->GetListData();
    // Rows are matched by pointer, not by content, so `celldata` must be the very record that the
    // list holds. A record that is not in it yields an index one past the last row.
    ScrollView->Remove(static_cast<int>(std::find(rows.begin(), rows.end(), celldata) - rows.begin()));
    CheckCount(type);
}

void UISoldier::UpdateCellRefresh_Front(int index) {
    ScrollView->ChangeFront(index);
}

void UISoldier::UpdateCellRefresh_Back(int index) {
    ScrollView->ChangeBack(index);
}

bool UISoldier::CheckCover() {
    ScrollView->ForEachRow<SoldierCell>(&SoldierCell::LevelUpCheckCover);
    return true;
}

bool UISoldier::Buy(const SoldierCellData& celldata) {
    // Honor is the one currency handled, and an exact balance is enough. Another type is logged
    // and counts as not affordable.
    if (celldata.Type == GoodsType::Honor)
        return PlayerMgr::Instance().m_Honor_New >= celldata.DB->BuyHonorPrice();
    Console::Error("UISoldier.Buy Error Not Type");
    return false;
}

bool UISoldier::TutorialIsPast() {
    using enum TutorialType;
    // Each of the five steps must be behind the player; one that is not keeps the pages locked.
    return std::ranges::all_of(std::array{Tuto_7, Tuto_8, Tuto_9, Tuto_10, Tuto_11},
                               [](TutorialType step) { return PlayerMgr::Instance().TutorialCompare(step); });
}

} // namespace ruvenhall
