#pragma once

#include "ui/common/portrait.h"
#include "ui/common/ui_base.h"

#include <memory>

namespace ruvenhall {

class BigInteger;
class Label;
class Slider;
struct ItemCellData;

/// One item in detail. For an owned item it offers a sale and the next level; from the collection, a copy for
/// soul stones. It only asks: `PlayerMgr` makes the changes.
class UIItemInfoPopup : public UIBase {
public:
    bool Initialize() override;
    bool SetActive(bool isActive, std::shared_ptr<ItemCellData> celldata = nullptr,
                   bool isCollection = false);
    void OnClickSprite(Object& obj) override;

    /// Draws the item again.
    void DataRefresh(bool isCollection);
    void RefreshGoods(const BigInteger& honor, const BigInteger& soulstone);

private:
    void DrawEffect(bool atTop);
    void DrawCopies(bool isCollection, bool atTop);

    Handle<Label> m_TitleLabel;
    Handle<Sprite> m_TitleIconSprite;
    Handle<Label> m_NameLabel;
    Portrait m_portrait;
    StarRow m_stars;
    Handle<Label> m_OptionBeforeLabel;
    Handle<Label> m_OptionAfterLabel;
    Handle<Label> m_LevelLabel;
    /// The sell button.
    Handle<Object> m_CellSprite;
    Handle<Object> m_LevelUpHonorSprite;
    Handle<Label> m_LevelUpHonorLabel;
    Handle<Object> m_BuyUpSprite_SoulStone;
    Handle<Label> m_BuyUpSprite_SoulStoneLabel;
    Handle<Slider> m_EnchantNeedSlider;
    Handle<Label> m_EnchantValueLabel;
    Handle<Label> m_LevelMaxLabel;
    Handle<Object> m_PlayerHonorObj;
    Handle<Label> m_PlayerHonorLabel;
    Handle<Object> m_PlayerSoulStoneObj;
    Handle<Label> m_PlayerSoulStoneLabel;
    std::shared_ptr<ItemCellData> m_CellData;
    bool m_isCollection = false;
};

} // namespace ruvenhall
