/*
 * Edits one string from the input events while it has the focus, and mirrors it into a child
 * label. Gaining focus turns stepping on; each update then takes the frame's events, which change
 * the value or the pending composition. Refresh rebuilds the label from value, composition, caret
 * and hint.
 */
#include "widgets/text_input.h"

#include "engine/collider.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/settings.h"
#include "engine/survey.h"
#include "widgets/label.h"
#include "widgets/text_table.h"
#include "widgets/utf8.h"

#include <cmath>

namespace ruvenhall {

void TextInput::Configure(const Settings& settings) {
    characterLimit = settings.Int("limit");
    if (settings.Has("hint"))
        m_hint = TextTable::GetPlain(settings.Text("hint"));
    SetStepping(false);
}

void TextInput::OnCreate() {
    m_label = Owner().InChildren<Label>();
    m_label->style.readsTags = false;
    OnClick(Owner(), [this](Object&) { SetFocused(true); });
    Refresh();
}

void TextInput::SetValue(std::string value) {
    // The cut comes before the comparison, so typing past the limit leaves the value as it was and
    // onChange is not called.
    if (characterLimit > 0)
        value.resize(Utf8::Prefix(value, characterLimit).size());
    const bool changed = value != m_value;
    m_value = std::move(value);
    Refresh();
    if (changed && onChange)
        onChange();
}

void TextInput::SetFocused(bool focused) {
    if (std::exchange(m_focused, focused) == focused)
        return;
    // A composition that was not yet committed is dropped, not added to the value.
    m_composition.clear();
    m_blink = 0;
    SetStepping(focused);
    if (!focused)
        Input::SetTextArea(std::nullopt);
    Refresh();
}

void TextInput::OnUpdate() {
    const Survey survey;
    if (const Survey::Entry* shown = survey.Find(Owner()))
        Input::SetTextArea(shown->placement.transform.Bounds(Owner().Get<Collider>().Box()));

    m_blink = std::fmod(m_blink + Time::UnscaledDelta(), 1.0f);
    // Focus is tested for each event, because an Enter earlier in the list ends it and the rest
    // must not be typed.
    for (const InputEvent& event : Input::Events())
        if (m_focused)
            Take(event);
    Refresh();
}

void TextInput::Take(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Composition) {
        m_composition = event.text;
    } else if (event.kind == InputEvent::Kind::Text) {
        m_composition.clear();
        SetValue(m_value + event.text);
    } else if (event.kind == InputEvent::Kind::KeyDown && m_composition.empty()) {
        if (event.key == Key::Backspace && !m_value.empty()) {
            SetValue(std::string(Utf8::Prefix(m_value, Utf8::Count(m_value) - 1)));
        } else if (event.key == Key::Enter) {
            // Focus goes first, so an onSubmit that sets it again keeps it.
            SetFocused(false);
            if (onSubmit)
                onSubmit();
        }
    }
}

void TextInput::Refresh() {
    const bool showsHint = !m_focused && m_value.empty();
    const std::string typed = m_value + m_composition;
    m_label->SetAlpha(showsHint ? 0.5f : 1);
    // The caret keeps its room while it blinks, so that centred text stands still.
    m_label->text = showsHint ? m_hint : m_focused ? typed + '|' : typed;
    // Hides just the caret in the second half of each second: for "abc" the limit is 3, the
    // caret's own byte offset.
    m_label->shownBytes = m_focused && m_blink >= 0.5f ? typed.size() : std::string::npos;
}

} // namespace ruvenhall
