#pragma once

#include "engine/object.h"

#include <functional>
#include <string>

namespace ruvenhall {

class Label;
struct InputEvent;

/// One line that the player types, shown in the first label under its object. A tap on the object's collider
/// gives it the keyboard, and it works with an input method.
class TextInput : public Component {
public:
    const std::string& Value() const { return m_value; }
    void SetValue(std::string value);
    void SetFocused(bool focused);
    bool Focused() const { return m_focused; }

    /// The most characters that it takes; 0 is no limit.
    int characterLimit = 0;
    std::function<void()> onChange;
    std::function<void()> onSubmit;

protected:
    void Configure(const Settings& settings) override;
    void OnCreate() override;
    void OnDisable() override { SetFocused(false); }
    void OnUpdate() override;

private:
    void Take(const InputEvent& event);
    void Refresh();

    Handle<Label> m_label;
    std::string m_value;
    std::string m_composition;
    std::string m_hint;
    float m_blink = 0;
    bool m_focused = false;
};

} // namespace ruvenhall
