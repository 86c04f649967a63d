#pragma once

#include "engine/object.h"

#include <string>

namespace ruvenhall {

class Label;

/// The toast: a short message that pops in and is gone after two seconds. A new one replaces the old.
class UISystemCommentPopup {
public:
    bool Initialize();
    bool SetActive(bool isActive, const std::string& message = {});
    bool Active() const { return m_PopupPanel->ActiveSelf(); }

private:
    void Hide();

    Handle<Object> m_PopupPanel;
    Handle<Object> m_BGSprite;
    Handle<Label> m_MessageLabel;
};

} // namespace ruvenhall
