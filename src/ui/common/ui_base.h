#pragma once

#include "engine/object.h"
#include "widgets/panel.h"

#include <initializer_list>
#include <string_view>

namespace ruvenhall {

/// The base of the game scene's screens. Each has its own `SetActive`; in one that the back key can close,
/// that comes down to `Open` and `Dismiss`.
class UIBase {
public:
    UIBase();
    UIBase(const UIBase&) = delete;
    virtual ~UIBase();

    /// Finds the screen's widgets and leaves it hidden. Runs once, when the game scene starts.
    virtual bool Initialize() = 0;
    /// A change of language shows after a restart, so no screen has anything to do here.
    virtual void OnLanguage() {}
    bool Active() const { return MainPanel && MainPanel->ActiveSelf(); }
    /// Hides the screen and leaves the panel stack alone. The back key calls this, not `SetActive`.
    virtual bool Close();
    /// Gets the taps on the objects given to `Wire`.
    virtual void OnClickSprite(Object& /*obj*/) {}

    Handle<Panel> MainPanel;
    bool IsInitialize = false;

protected:
    /// Takes the panel of that name and its "Object Panel", if it has one, hides it and sets `IsInitialize`.
    void Bind(std::string_view panelName);
    /// Object::Find under `MainPanel`.
    Object& Find(std::string_view path) const { return MainPanel->Owner().Find(path); }
    template <class T>
    T& Find(std::string_view path) const {
        return Find(path).Get<T>();
    }
    void Wire(std::initializer_list<std::string_view> paths);

    /// Shows the screen, scales its body in, and makes it the top of the panel stack.
    void Open();
    /// Takes the screen off the panel stack and calls `Close`. Returns false for one that is closed already.
    bool Dismiss();
    /// `Open` or `Dismiss`, for a screen that has nothing else to do on either.
    bool OpenOrDismiss(bool isActive);

    /// The body that scales in.
    Handle<Object> m_ObjectPanel;
};

/// Grows a popup's body from nothing to its size, as every popup opens.
void ScaleIn(Object& body);

} // namespace ruvenhall
