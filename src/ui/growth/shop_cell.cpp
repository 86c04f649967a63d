/*
 * Fills a reusable shop row from its entry and passes taps on to the player's purchase call.
 * OnCreate builds all three layouts once, UpdateData then switches on the tab that fits the entry,
 * and Refresh draws whichever tab is active. The tabs must therefore be switched before Refresh
 * runs.
 */
#include "ui/growth/shop_cell.h"

#include "engine/collider.h"
#include "player/player_mgr.h"
#include "player/shop_entries.h"
#include "runtime/sound_mgr.h"

namespace ruvenhall {

void ShopCell::OnCreate() {
    const Object& row = Owner();
    m_Tab_Carat = row.Find("Tab_Carat");
    m_Tab_Package = row.Find("Tab_Package");
    m_Tab_Gacha = row.Find("Tab_Gacha");
    m_carat.emplace(*m_Tab_Carat);
    m_package.emplace(*m_Tab_Package);
    m_gacha.emplace(*m_Tab_Gacha);
    for (const char* name : {"Button Sprite Carat", "Button Sprite Package", "Button Sprite Gacha"})
        OnClick(row.Find(name), [this](Object&) { OnClickSprite(); });
    SetStepping(false);
}

// Data of another type is ignored, and the row keeps the entry it had.
void ShopCell::UpdateData(const std::shared_ptr<RowData>& data) {
    auto entry = std::dynamic_pointer_cast<ShopCellData>(data);
    if (!entry)
        return;
    m_CellData = std::move(entry);
    const ShopTabType type = m_CellData->Type;
    m_Tab_Carat->SetActive(type == ShopTabType::Carat);
    m_Tab_Package->SetActive(type == ShopTabType::Package);
    // This tab takes every type that is neither carat nor package, so one tab is always active.
    m_Tab_Gacha->SetActive(type != ShopTabType::Carat && type != ShopTabType::Package);
    SetStepping(m_CellData->Num == ShopNum::DailyFreeCarat);
    Refresh();
}

void ShopCell::Refresh() {
    if (m_Tab_Carat->ActiveSelf())
        m_carat->Show(*m_CellData);
    else if (m_Tab_Package->ActiveSelf())
        m_package->Show(*m_CellData);
    else
        m_gacha->Show(*m_CellData);
}

void ShopCell::OnUpdate() {
    m_carat->ReflashTime();
}

void ShopCell::OnClickSprite() const {
    SoundMgr::Instance().Play_Button_Touch();
    PlayerMgr::Instance().ShopBuy(m_CellData);
}

} // namespace ruvenhall
