#pragma once

#include "ui/common/ui_base.h"

namespace ruvenhall {

/// Lets the player withdraw the consent to the use of data. It asks twice, and then saves and quits.
class UIGDPRPopup : public UIBase {
public:
    bool Initialize() override;
    void SetActive(bool isActive);
    void OnClickSprite(Object& obj) override;

private:
    void ShowPage(int page);

    Handle<Object> m_first_obj;
    Handle<Object> m_second_obj;
};

} // namespace ruvenhall
