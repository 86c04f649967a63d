#pragma once

#include "foundation/enums.h"
#include "ui/common/ui_base.h"

#include <string>

namespace ruvenhall {

class Label;

/// Tells the player that a newer version is needed. Its button opens the store and quits.
class UIUpdatePopup : public UIBase {
public:
    bool Initialize() override;
    /// `nextMsg`, unless it is empty, is shown once `message` has been closed. `type` is not kept.
    bool SetActive(bool isActive, const std::string& message = {}, std::string nextMsg = {},
                   UiYesNoPopupType type = UiYesNoPopupType::None);
    void OnClickSprite(Object& obj) override;
    bool Close() override;

private:
    Handle<Label> m_MessageLabel;
    std::string m_NextMsg;
    UiYesNoPopupType m_PopupType = UiYesNoPopupType::None;
};

} // namespace ruvenhall
