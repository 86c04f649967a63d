#pragma once

#include "foundation/enums.h"
#include "ui/common/ui_base.h"

namespace ruvenhall {

class BigInteger;
class GUITestScrollView;
class Label;

/// The popup of the permanent bonuses, those paid in honor first. Its rows do the buying.
class UIAttribute : public UIBase {
public:
    bool Initialize() override;
    void SetActive(bool isActive);
    void OnClickSprite(Object& obj) override;

    /// Redraws the rows.
    void ScrollRefresh();
    /// Writes the honor or the carat balance: `before` for `Execute`, `after` for `Tween`.
    void UpdateGoods(UIGoodsText type, GoodsType goods, const BigInteger& before, const BigInteger& after);

    /// Honor has been spent since the popup opened.
    bool IsUpgrade = false;

private:
    void ScrollSetting();

    Handle<GUITestScrollView> m_ScrollView;
    Handle<Label> m_PlayerCaratLabel;
    Handle<Label> m_PlayerHonorLabel;
};

} // namespace ruvenhall
