#pragma once

#include "ui/common/ui_base.h"

namespace ruvenhall {

class GUITestScrollView;
class RankCell;

/// The last rank list that the server sent. It may be opened only once there is one.
class UIRankListPanel : public UIBase {
public:
    bool Initialize() override;
    bool SetActive(bool isActive);
    void OnClickSprite(Object& obj) override;
    void UpdateCellRefresh() const;
    /// Draws the player's own line again, with the flag that the player has now.
    void ChangeFlag() const;

private:
    void ScrollSetting() const;

    Handle<GUITestScrollView> m_ScrollView;
    Handle<RankCell> m_ownLine;
};

} // namespace ruvenhall
