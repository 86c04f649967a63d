#pragma once

#include "ui/common/ui_base.h"

namespace ruvenhall {

/// The odds of the shop's six draws, grade by grade, worked out from the table that the draws roll on.
class UIGachaListPopup : public UIBase {
public:
    bool Initialize() override;
    bool SetActive(bool isActive);
    void OnClickSprite(Object& /*obj*/) override { SetActive(false); }
};

} // namespace ruvenhall
