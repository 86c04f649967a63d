#include "ui/growth/ui_item_info_popup.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "ui/growth/effect_text.h"
#include "ui/growth/screen_parts.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/slider.h"
#include "widgets/sprite.h"

#include <fmt/core.h>

namespace ruvenhall {

namespace {

constexpr std::string_view UpgradeTitle = "1000000051";
constexpr std::string_view DetailsTitle = "1000000945";
constexpr std::string_view SellQuestion = "1000000077";
constexpr std::string_view BuyQuestion = "1000000950";
constexpr const char* NextLevelColor = "[92FF92]";

} // namespace

bool UIItemInfoPopup::Initialize() {
    Bind("Item Info Popup Panel");
    m_TitleLabel = Find<Label>("Title Label");
    m_TitleIconSprite = Find<Sprite>("Title Icon Sprite");
    m_NameLabel = Find<Label>("Name Label");
    m_portrait = Portrait(Find("Portrait"));
    m_stars = StarRow(Find("Star Sprite"));
    m_OptionBeforeLabel = Find<Label>("Option Before Label");
    m_OptionAfterLabel = Find<Label>("Option After Label");
    m_LevelLabel = Find<Label>("Level Label");
    m_CellSprite = Find("Cell Sprite");
    m_LevelUpHonorSprite = Find("Level Up Honor Sprite");
    m_LevelUpHonorLabel = Find<Label>("Level Up Honor Label");
    m_BuyUpSprite_SoulStone = Find("BuySprite_SoulStone");
    m_BuyUpSprite_SoulStoneLabel = Find<Label>("BuyLabel_SoulStone");
    m_EnchantNeedSlider = Find<Slider>("Enchant Need Scroll");
    m_EnchantValueLabel = Find<Label>("Enchant Value Label");
    m_LevelMaxLabel = Find<Label>("Level Max Label");
    m_PlayerHonorObj = Find("Player Honor Sprite");
    m_PlayerHonorLabel = Find<Label>("Player Honor Label");
    m_PlayerSoulStoneObj = Find("Player SoulStone Sprite");
    m_PlayerSoulStoneLabel = Find<Label>("Player SoulStone Label");

    Wire({"Black BG", "Esc Sprite", "Cell Sprite", "Level Up Honor Sprite", "BuySprite_SoulStone"});
    return true;
}

bool UIItemInfoPopup::SetActive(bool isActive, std::shared_ptr<ItemCellData> celldata, bool isCollection) {
    if (!isActive) {
        Dismiss();
        return true;
    }

    const PlayerMgr& player = PlayerMgr::Instance();
    m_CellData = std::move(celldata);
    m_isCollection = isCollection;
    m_TitleLabel->text = DBMgr::GetText(isCollection ? DetailsTitle : UpgradeTitle);
    m_TitleIconSprite->SetSprite(isCollection ? Constant::EquipSpriteName : Constant::EquipSpriteName_Info);
    RefreshGoods(player.m_Honor_New, player.m_SoulStone_New);
    DataRefresh(isCollection);
    Open();
    return true;
}

void UIItemInfoPopup::RefreshGoods(const BigInteger& honor, const BigInteger& soulstone) {
    m_PlayerHonorLabel->text = BalanceText(GoodsType::Honor, honor);
    m_PlayerSoulStoneLabel->text = BalanceText(GoodsType::SoulStone, soulstone);
}

void UIItemInfoPopup::DataRefresh(bool isCollection) {
    if (!m_CellData)
        return;
    const ItemCellData& item = *m_CellData;
    const bool atTop = item.skill && item.Level >= item.skill->MaxLevel;
    m_NameLabel->text = DBMgr::GetText(ContentsIndex::Item, item.DB->Index);
    m_portrait.Show(*item.DB);
    m_stars.Show(item.DB->Rank);
    DrawEffect(atTop);
    DrawCopies(isCollection, atTop);

    m_LevelUpHonorLabel->text = atTop ? "MAX" : std::to_string(item.HonorLevelUpPrice());
    m_BuyUpSprite_SoulStoneLabel->text = std::to_string(item.BuySoulStonePrice());
    for (const Handle<Object>& ofOwned : {m_CellSprite, m_LevelUpHonorSprite, m_PlayerHonorObj})
        ofOwned->SetActive(!isCollection);
    for (const Handle<Object>& ofCollection : {m_BuyUpSprite_SoulStone, m_PlayerSoulStoneObj})
        ofCollection->SetActive(isCollection);
}

void UIItemInfoPopup::DrawEffect(bool atTop) {
    const ItemCellData& item = *m_CellData;
    m_LevelMaxLabel->SetActive(atTop);
    if (!item.skill) {
        m_LevelLabel->text = m_OptionBeforeLabel->text = m_OptionAfterLabel->text = "";
        return;
    }
    m_LevelLabel->text =
        fmt::format("{}Lv. {}{} / {}", Constant::WhiteColor, item.Level,
                    atTop ? Constant::MaxLevelColor : Constant::ItemNameColor, item.skill->MaxLevel);
    m_OptionBeforeLabel->text = ItemEffectText(*item.skill, item.Level);
    m_OptionAfterLabel->text = NextLevelColor + ItemEffectText(*item.skill, item.Level + (atTop ? 0 : 1));
}

void UIItemInfoPopup::DrawCopies(bool isCollection, bool atTop) {
    if (atTop && !isCollection) {
        m_EnchantNeedSlider->SetValue(1);
        m_EnchantValueLabel->text = "MAX";
        return;
    }
    const int held = isCollection ? 0 : m_CellData->Count;
    const int needed = m_CellData->NeedLevelUpItemCount();
    m_EnchantNeedSlider->SetValue(static_cast<float>(held) / static_cast<float>(needed));
    m_EnchantValueLabel->text = fmt::format("{} / {}", held, needed);
}

void UIItemInfoPopup::OnClickSprite(Object& obj) {
    if (obj.name == "Cell Sprite")
        return AskToConfirm(SellQuestion, m_CellData, UiYesNoPopupType::ItemCell);
    if (obj.name == "BuySprite_SoulStone")
        return AskToConfirm(BuyQuestion, m_CellData, UiYesNoPopupType::ItemBuyCollection);

    SoundMgr::Instance().Play_Button_Touch();
    if (obj.name == "Level Up Honor Sprite") {
        PlayerMgr::Instance().ItemLevelUp(m_CellData, GoodsType::Honor);
        return;
    }
    SetActive(false);
    // The collection stays open behind, and keeps its banner.
    if (!m_isCollection)
        AdMgr::Instance().HideBanner();
}

} // namespace ruvenhall
