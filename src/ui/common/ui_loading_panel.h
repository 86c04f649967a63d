#pragma once

#include "engine/object.h"

#include <functional>

namespace ruvenhall {

/// The cover that grows over the whole screen while the battlefield is rebuilt, and then shrinks away.
class UILoadingPanel {
public:
    bool Initialize();
    /// `objactive` shows the artwork on the cover; `onComplete` runs once the screen is covered.
    bool SetActive(bool isActive, bool objactive = true, std::function<void()> onComplete = {});
    /// Stays true until the cover has shrunk away.
    bool Active() const { return m_PopupPanel->ActiveSelf(); }

private:
    Handle<Object> m_PopupPanel;
    Handle<Object> m_BlackBGPanel;
    Handle<Object> m_ObjectPanel;
};

} // namespace ruvenhall
