#pragma once

#include "ui/common/ui_base.h"

namespace ruvenhall {

class Label;

/// The developers' cheat panel. In a shipped game nothing on it answers a tap, so only the back key closes
/// it.
class UICheat : public UIBase {
public:
    bool Initialize() override;
    bool SetActive(bool isActive);

private:
    Handle<Label> m_TitleLabel;
    Handle<Label> m_InputSoldierLabel;
    Handle<Label> m_InputItemLabel;
};

} // namespace ruvenhall
