/*
 * Switches the main screen between its five tabs. A tap reaches SetContentsState, which asks
 * RefusesTab whether the tutorial or a dungeon forbids the change, then restyles the buttons,
 * moves the content groups, switches the screens and reports tutorial progress. The Tabs table,
 * the button array and the group array share one index, the numeric value of the tab.
 */
#include "battle/stage_mgr.h"
#include "engine/collider.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/growth/ui_dungeon.h"
#include "ui/growth/ui_item.h"
#include "ui/growth/ui_new_shop.h"
#include "ui/growth/ui_quest.h"
#include "ui/growth/ui_soldier.h"
#include "ui/main/ui_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

struct TabObjects {
    std::string_view button;
    std::string_view group;
    /// The x of each tab's group while this tab is selected: the others are parked off to the right.
    std::array<float, 5> groupX;
};

// Row order must match the values of ContentsState, because indices are cast to tabs. Selecting
// Dungeon, row 3, places the five groups at 2000, 3000, 4000, 0 and 6000, so its own group is the
// one in view.
constexpr std::array<TabObjects, 5> Tabs{{
    {"Quest Sprite", "Quest Group", {0, 2000, 3000, 4000, 6000}},
    {"Soldier Sprite", "Soldier Group", {2000, 0, 3000, 4000, 6000}},
    {"Equip Sprite", "Item Group", {2000, 3000, 0, 4000, 6000}},
    {"Dungeon Sprite", "Dungeon Group", {2000, 3000, 4000, 0, 6000}},
    {"Shop Sprite", "Shop Group", {2000, 3000, 4000, 5000, 0}},
}};

bool Done(TutorialType step) {
    return PlayerMgr::Instance().TutorialCompare(step);
}

// Reports at most one step per selection. Opening Soldier with both steps open reports Tuto_6;
// Tuto_7 has to wait for a later selection.
void AdvanceTutorial(ContentsState tab) {
    using enum TutorialType;
    PlayerMgr& player = PlayerMgr::Instance();
    if (tab == ContentsState::Soldier && !Done(Tuto_6))
        player.TutorialProgress(Tuto_6);
    else if (tab == ContentsState::Soldier && !Done(Tuto_7))
        player.TutorialProgress(Tuto_7);
    else if (tab == ContentsState::Shop && !Done(Tuto_12))
        player.TutorialProgress(Tuto_12);
}

} // namespace

// False gives the look of the selected button, true that of the others.
void UIMgr::BottomUI::SetCover(bool cover) const {
    Sprite->SetSprite(cover ? "nemo" : "FX_Select_B");
    Cover->SetActive(cover);
    Label->color = Color::Rgb(cover ? 0xFFFFFF : 0xA5FF2A);
}

void UIMgr::BottomUI::SetCoverColor(bool isdungeon) const {
    // Gives about 0.78 during a dungeon and 0.35 otherwise. The float divisor matters: integer
    // division would yield 0 for both.
    Cover->SetAlpha((isdungeon ? 200 : 90) / 255.0f);
}

void UIMgr::BindTabBar() {
    const Object& bar = FindObject("Bottom UI Group");
    const Object& contents = FindObject("Contents Group");
    for (std::size_t i = 0; i < TabCount; ++i) {
        Object& button = bar.Find(Tabs[i].button);
        BottomSpriteGroup[i] = {button.Get<Sprite>(), button.Find<Sprite>("Cover"),
                                button.Find<Label>("Lable")};
        ContentsGroup[i] = contents.Find(Tabs[i].group);
        // The index is captured by value, as the loop variable is gone when a tap arrives. The
        // touch sound plays even if the tab is then refused.
        OnClick(button, [this, i](Object&) {
            SoundMgr::Instance().Play_Button_Touch();
            SetContentsState(static_cast<Tab>(i), false);
        });
    }
    ItemNewEnchantSprite = bar.Find<Sprite>("Equip Sprite/Item New Enchant Sprite");
    Finger_Bottom = FindObject("FingerPanel_Bottom");
    Finger_Bottom_Shop = FindObject("FingerPanel_Bottom_Shop");
}

bool UIMgr::RefusesTab(Tab state) const {
    using enum TutorialType;
    if (StageMgr::Instance().State == StageState::TypeDungeon)
        return true;

    // The shop is due between Tuto_9 and Tuto_10, and again between Tuto_10 and Tuto_11. With 9
    // done and 10 open this is true; once 10 and 11 are done it is false.
    const bool shopIsDue = Done(Tuto_10) ? !Done(Tuto_11) : Done(Tuto_9);
    const bool missesShop = shopIsDue && state != Tab::Shop;
    // The limits depend on the tab being left. Quest opens nothing before Tuto_5 and then just
    // Soldier until Tuto_6; Item and Dungeon set no limits of their own.
    switch (ContentsState) {
    case Tab::Quest:
        return !Done(Tuto_5) || (!Done(Tuto_6) && state != Tab::Soldier) || missesShop;
    case Tab::Soldier:
        return !Done(Tuto_9) || missesShop;
    case Tab::Shop:
        return !Done(Tuto_14);
    default:
        return false;
    }
}

// isDefault skips the refusal, which lets Initialize select the first tab whatever the tutorial's
// state. None is ignored even then.
void UIMgr::SetContentsState(Tab state, bool isDefault) {
    if (state == Tab::None || (!isDefault && RefusesTab(state)))
        return;

    ContentsState = state;
    const auto chosen = static_cast<std::size_t>(state);
    for (std::size_t i = 0; i < TabCount; ++i) {
        BottomSpriteGroup[i].SetCover(i != chosen);
        BottomSpriteGroup[i].SetCoverColor(false);
        ContentsGroup[i]->position = {Tabs[chosen].groupX[i], 0, 0};
        if (i != chosen)
            ShowTabScreen(static_cast<Tab>(i), false);
    }
    // Shown after the other screens have been hidden, with ContentsState already naming the new
    // tab.
    ShowTabScreen(state, true);
    AdvanceTutorial(state);
}

void UIMgr::ShowTabScreen(Tab tab, bool shown) {
    switch (tab) {
    case Tab::Quest:
        Quest->SetActive(shown);
        if (shown)
            Quest->UpdateCellRefresh();
        break;
    case Tab::Soldier:
        Soldier->SetActive(shown, SoldierScrollType::Soldier);
        break;
    case Tab::Item:
        Item->SetActive(shown);
        break;
    case Tab::Dungeon:
        Dungeon->SetActive(shown);
        break;
    case Tab::Shop:
        NewShop->SetActive(shown);
        break;
    case Tab::None:
        break;
    }
}

// Restyles the buttons so that Dungeon looks selected, leaving ContentsState and the groups alone.
// The next accepted SetContentsState brings back the lighter covers.
void UIMgr::ChangeBottomTab(bool startdungeon) const {
    for (std::size_t i = 0; i < TabCount; ++i) {
        BottomSpriteGroup[i].SetCover(static_cast<Tab>(i) != Tab::Dungeon);
        BottomSpriteGroup[i].SetCoverColor(startdungeon);
    }
}

} // namespace ruvenhall
