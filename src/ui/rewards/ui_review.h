#pragma once

#include "ui/common/ui_base.h"

namespace ruvenhall {

class Label;

/// Asks the player to rate the game in the store.
class UIReview : public UIBase {
public:
    bool Initialize() override;
    void SetActive(bool isActive);
    void OnClickSprite(Object& obj) override;

private:
    Handle<Label> m_messageLabel;
};

} // namespace ruvenhall
