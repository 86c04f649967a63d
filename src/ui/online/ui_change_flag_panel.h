#pragma once

#include "ui/common/ui_base.h"

namespace ruvenhall {

class GUITestScrollView;

/// The flag picker, over the nickname popup or the rank list. A tap changes the player's flag at once.
class UIChangeFlagPanel : public UIBase {
public:
    bool Initialize() override;
    bool SetActive(bool isActive);
    /// Also shows the new flag on the screen beneath.
    bool Close() override;
    void OnClickSprite(Object& obj) override;
    void UpdateCellRefresh() const;

private:
    void ScrollSetting() const;

    Handle<GUITestScrollView> m_ScrollView;
};

} // namespace ruvenhall
