#include "ui/growth/ui_attribute.h"

#include "foundation/db_records.h"
#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "ui/common/gui_test_scroll_view.h"
#include "ui/growth/attribute_cell.h"
#include "widgets/label.h"

#include <algorithm>

namespace ruvenhall {

bool UIAttribute::Initialize() {
    Bind("Attribute Panel");
    m_ScrollView = Find<GUITestScrollView>("Scroll View");
    m_PlayerCaratLabel = Find<Label>("Player Carat Label");
    m_PlayerHonorLabel = Find<Label>("Player Honor Label");
    Wire({"Black BG", "Esc Sprite"});
    return true;
}

void UIAttribute::SetActive(bool isActive) {
    if (!isActive) {
        Dismiss();
        return;
    }
    for (const GoodsType goods : {GoodsType::Carat, GoodsType::Honor}) {
        const BigInteger& balance = PlayerMgr::Instance().Balance(goods);
        UpdateGoods(UIGoodsText::Execute, goods, balance, balance);
    }
    ScrollSetting();
    IsUpgrade = false;
    Open();
}

void UIAttribute::ScrollSetting() {
    if (!IsInitialize)
        return;
    RecordList<AttributeCellData> attributes = PlayerMgr::Instance().Attribute;
    std::ranges::stable_sort(attributes, {}, [](const auto& attribute) { return attribute->DB->Goods; });
    m_ScrollView->Fill(attributes);
}

void UIAttribute::ScrollRefresh() {
    m_ScrollView->ForEachRow<AttributeCell>(&AttributeCell::Refresh);
}

void UIAttribute::UpdateGoods(UIGoodsText type, GoodsType goods, const BigInteger& before,
                              const BigInteger& after) {
    if (type == UIGoodsText::None || (goods != GoodsType::Honor && goods != GoodsType::Carat))
        return;
    Label& label = goods == GoodsType::Honor ? *m_PlayerHonorLabel : *m_PlayerCaratLabel;
    label.text = BalanceText(goods, type == UIGoodsText::Tween ? after : before);
}

void UIAttribute::OnClickSprite(Object&) {
    SoundMgr::Instance().Play_Button_Touch();
    AdMgr::Instance().HideBanner();
    SetActive(false);
}

} // namespace ruvenhall
