#pragma once

#include "ui/common/ui_base.h"

namespace ruvenhall {

class Label;

/// Shows what the cloud holds, and asks whether to load it or to save over it.
class UICloudDataPopup : public UIBase {
public:
    bool Initialize() override;
    bool SetActive(bool isActive, const std::string& bodytext = {}, bool issave = false);
    void OnClickSprite(Object& obj) override;

private:
    Handle<Label> m_MessageLabel;
    Handle<Label> m_MessageLabel1;
    bool m_issave = false;
};

} // namespace ruvenhall
