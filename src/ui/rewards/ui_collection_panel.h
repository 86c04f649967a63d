#pragma once

#include "foundation/enums.h"
#include "ui/common/ui_base.h"

namespace ruvenhall {

class GUITestScrollView;
class Label;
class Sprite;

/// The catalogue of every soldier or of every item, in which those that the player owns are uncovered.
class UICollectionPanel : public UIBase {
public:
    bool Initialize() override;
    /// `type` is `Soldier` or `Item`; any other opens an empty list.
    bool SetActive(bool isActive, ContentsIndex type = ContentsIndex::None);
    void OnClickSprite(Object& obj) override;

    void ScrollSetting(ContentsIndex type);
    /// Redraws the rows after the player's soldiers or items have changed.
    void UpdateCellRefresh();

private:
    Handle<Label> m_TitleLabel;
    Handle<Sprite> m_TitleIconSprite;
    Handle<GUITestScrollView> m_ScrollView;
};

} // namespace ruvenhall
