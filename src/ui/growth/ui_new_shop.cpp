/*
 * Builds the shop's rows from a fixed catalogue and shows them on three pages, one page at a time.
 * `Initialize` binds the widgets and makes the shared records in `Cells` once. Opening the tab,
 * tapping a page button and changing the language all end in `ScrollSetting`, which switches the
 * lists and has `Fill` choose and order the records of that page. `Initialize` must come first:
 * `ScrollSetting` does nothing until it has finished, and `SetActive` uses the handles that it
 * binds.
 */
#include "ui/growth/ui_new_shop.h"

#include "engine/collider.h"
#include "player/player_mgr.h"
#include "player/shop_entries.h"
#include "runtime/sound_mgr.h"
#include "ui/common/gui_test_scroll_view.h"
#include "ui/growth/shop_cell.h"
#include "ui/growth/ui_gacha_list_popup.h"
#include "ui/main/ui_mgr.h"

#include <algorithm>

namespace ruvenhall {

namespace {

using enum ShopTabType;

struct Entry {
    int num;
    ShopTabType page;
    int picture;
    GoodsType goods;
    /// The carat that a draw costs or the free entry grants. What a product grants is in `Products`.
    int carat = 0;

    // A product with this number decides the value, and `carat` is the fallback. Entry 19 gives
    // 250 if no product has that number, and an entry that leaves `carat` out falls back to 0.
    int BuyGoodsValue() const {
        const Product* product = FindProduct(num);
        return product ? product->carat : carat;
    }
};

// The size is written out, so a new entry needs a higher count, and a removed one a lower count,
// or the array ends in an empty entry. Entries of one page are shown in this order, apart from
// those that `Leads` moves up.
constexpr std::array<Entry, 18> Catalogue{{
    {ShopNum::RemoveAds, Carat, 426, GoodsType::None},
    {7, Carat, 420, GoodsType::Carat},
    {8, Carat, 421, GoodsType::Carat},
    {9, Carat, 422, GoodsType::Carat},
    {10, Carat, 423, GoodsType::Carat},
    {11, Carat, 424, GoodsType::Carat},
    {12, Carat, 425, GoodsType::Carat},
    {ShopNum::NormalPackage, Package, 424, GoodsType::Package},
    {ShopNum::SpecialPackage, Package, 425, GoodsType::Package},
    {ShopNum::OneTimePackage, Package, 422, GoodsType::Package},
    {16, Gacha, 430, GoodsType::None, 500},
    {17, Gacha, 431, GoodsType::None, 1000},
    {18, Gacha, 432, GoodsType::None, 2000},
    {19, Gacha, 435, GoodsType::None, 250},
    {20, Gacha, 436, GoodsType::None, 500},
    {21, Gacha, 437, GoodsType::None, 1000},
    {ShopNum::DailyFreeCarat, Carat, 420, GoodsType::Carat, 50},
    {ShopNum::AdFreePackage, Package, 426, GoodsType::Package},
}};

/// The free carat leads its page, and so does the ad-free package until the player is rid of the ads.
bool Leads(const std::shared_ptr<ShopCellData>& entry) {
    // Asked anew at each fill, so the ad-free package drops back to its catalogue place at the
    // next fill after the ads are gone.
    return entry->Num == ShopNum::DailyFreeCarat ||
           (entry->Num == ShopNum::AdFreePackage && !PlayerMgr::Instance().IsAdFree());
}

void GiveTutorialGift() {
    PlayerMgr& player = PlayerMgr::Instance();
    // `ScrollSetting` calls this each time it turns to the draws, so the tutorial step is what
    // keeps the gift from being given twice.
    if (player.TutorialCompare(TutorialType::Tuto_13))
        return;
    // The arguments pick which ticket counter to raise. They are not amounts: each counter goes up
    // by one.
    ++player.SoldierTicket(2);
    ++player.ItemTicket(1);
    player.TutorialProgress(TutorialType::Tuto_13);
}

} // namespace

bool UINewShop::Initialize() {
    const Object& group = FindObject("Shop Group");
    ShopSubGroup = group.Find("Shop Object Group");
    NewGachaSprite = group.Find("New Gacha Sprite");
    const auto page = [&group](ShopTabType type, const std::string& tab, std::string_view list) {
        return Page{type,
                    {group.Find(tab + " Sprite"), group.Find(tab + " cover")},
                    group.Find<GUITestScrollView>(list)};
    };
    // The first two tabs are not named after the pages that they open.
    m_pages = {page(Carat, "Item Tab", "Shop Scroll View"), page(Package, "Carat Tab", "Shop Scroll View2"),
               page(Gacha, "Gacha Tab", "Shop Scroll View3")};
    for (const char* name : {"Item Tab Obj", "Carat Tab Obj", "Gacha Tab Obj", "Help Tab Obj"})
        OnClick(group.Find(name), [this](Object& obj) { OnClickSprite(obj); });

    // Emptied first, so that running `Initialize` again does not double the rows.
    Cells.clear();
    for (const Entry& entry : Catalogue)
        Cells.push_back(std::make_shared<ShopCellData>(entry.num, "", "", entry.picture, entry.page, false,
                                                       entry.goods, entry.BuyGoodsValue()));
    IsInitialize = true;
    return true;
}

// The buttons are told apart by object name. The help button has no test of its own: whatever is
// not one of the three page tabs opens the draw list and leaves the page as it is.
void UINewShop::OnClickSprite(Object& obj) {
    SoundMgr::Instance().Play_Button_Touch();
    if (obj.name == "Item Tab Obj")
        ScrollSetting(Carat);
    else if (obj.name == "Carat Tab Obj")
        ScrollSetting(Package);
    else if (obj.name == "Gacha Tab Obj")
        ScrollSetting(Gacha);
    else
        UIMgr::Instance().GachaListPopup->SetActive(true);
}

void UINewShop::SetActive(bool isActive) {
    ShopSubGroup->SetActive(isActive);
    if (!isActive)
        return;
    ScrollSetting(Carat);
    // Tickets may have come or gone while the tab was hidden, so the marker is worked out again.
    CheckNewGacha();
}

void UINewShop::ScrollSetting(ShopTabType type) {
    if (!IsInitialize)
        return;
    // Stored before the lookup. A type without a page, such as the initial `None` when the
    // language changes before the first visit, leaves the lists untouched.
    m_TabType = type;
    const auto chosen = std::ranges::find(m_pages, type, &Page::type);
    if (chosen == m_pages.end())
        return;

    for (const Page& page : m_pages) {
        page.button.SetSelected(page.type == type);
        page.list->SetActive(page.type == type);
    }
    if (type == Gacha)
        GiveTutorialGift();
    Fill(*chosen);
}

void UINewShop::Fill(const Page& page) {
    // A copy of the list, so the filtering below leaves `Cells` whole. The records themselves are
    // shared with it.
    RecordList<ShopCellData> entries = Cells;
    std::erase_if(entries, [&page](const auto& entry) {
        return entry->Type != page.type || entry->Num == ShopNum::RemoveAds;
    });
    // Stable, so the rest keep their catalogue order: the carat page becomes the daily free carat,
    // then 7 to 12.
    std::ranges::stable_partition(entries, Leads);
    page.list->Fill(entries);
}

void UINewShop::UpdateCellRefresh(ShopTabType type) {
    for (const Page& page : m_pages)
        if (page.type == type)
            page.list->ForEachRow<ShopCell>(&ShopCell::Refresh);
}

void UINewShop::CheckNewGacha() {
    const PlayerMgr& player = PlayerMgr::Instance();
    // The largest count is above zero as soon as one kind of ticket is held: 0, 0, 1 lights the
    // marker. `std::ranges::max` needs at least one element, so neither ticket list may be empty.
    NewGachaSprite->SetActive(std::ranges::max(player.soldierTickets) > 0 ||
                              std::ranges::max(player.itemTickets) > 0);
}

} // namespace ruvenhall
