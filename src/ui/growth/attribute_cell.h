#pragma once

#include "widgets/scroll_grid.h"

namespace ruvenhall {

class Label;
class Sprite;
class Texture;
struct AttributeCellData;

/// A row of the attribute popup: a permanent bonus now and at its next level, and the button that buys that.
class AttributeCell : public ScrollRow {
public:
    void UpdateData(const std::shared_ptr<RowData>& data) override;
    void Refresh();

private:
    void OnCreate() override;
    void DrawPrice();
    void OnClickSprite() const;

    Handle<Label> m_TitleLabel;
    Handle<Texture> m_IconTexture;
    Handle<Label> m_ExplainLabel;
    Handle<Label> m_MaxLevelLabel;
    Handle<Sprite> m_UpgradeGoodsSprite;
    Handle<Label> m_UpgradePriceLabel;
    Handle<Sprite> m_UpgradeCoverSprite;
    Handle<Label> m_UpgradeMaxLabel;
    std::shared_ptr<AttributeCellData> m_CellData;
};

} // namespace ruvenhall
