#pragma once

#include "foundation/enums.h"
#include "ui/common/ui_base.h"

#include <string>

namespace ruvenhall {

class Label;

/// A message with one button. However it is dismissed, the type `ApplicationQuit` then stores the chosen
/// language and quits, and `ApplicationQuit_Version` opens the store page and quits.
class UIOnePopup : public UIBase {
public:
    bool Initialize() override;
    /// `nextMsg`, unless it is empty, follows as a second message.
    bool SetActive(bool isActive, const std::string& message = {}, const std::string& nextMsg = {},
                   UiYesNoPopupType type = UiYesNoPopupType::None);
    void OnClickSprite(Object& obj) override;
    bool Close() override;

private:
    bool QuitIfAsked() const;

    Handle<Label> m_MessageLabel;
    std::string m_NextMsg;
    UiYesNoPopupType m_PopupType = UiYesNoPopupType::None;
};

} // namespace ruvenhall
