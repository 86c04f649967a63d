#pragma once

#include "ui/common/ui_base.h"

namespace ruvenhall {

class Label;

/// Lists what player support has sent (`isCS`), or what a purchase has granted.
class UICSRewardPopup : public UIBase {
public:
    bool Initialize() override;
    bool SetActive(bool isActive, const std::string& bodytext = {}, bool isCS = true);
    void OnClickSprite(Object& obj) override;

private:
    Handle<Label> m_messageLabel;
    Handle<Label> m_messageLabel1;
};

} // namespace ruvenhall
