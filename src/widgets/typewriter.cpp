/*
 * Turns unscaled time into a growing count of letters and shows that much of the label, until the
 * whole text is out and the stepping stops.
 */
#include "widgets/typewriter.h"

#include "engine/device.h"
#include "engine/object.h"
#include "engine/settings.h"
#include "widgets/label.h"
#include "widgets/utf8.h"

namespace ruvenhall {

void Typewriter::Configure(const Settings& settings) {
    lettersPerSecond = settings.Number("speed", lettersPerSecond);
    SetStepping(false);
}

void Typewriter::Restart() {
    Owner().Get<Label>().shownBytes = 0;
    m_lettersDue = 0;
    m_typing = true;
    SetStepping(true);
}

void Typewriter::OnUpdate() {
    Label& label = Owner().Get<Label>();
    const std::string plain = label.PlainText();
    m_lettersDue += lettersPerSecond * Time::UnscaledDelta();
    label.shownBytes = Utf8::Prefix(plain, static_cast<std::size_t>(m_lettersDue)).size();
    if (label.shownBytes < plain.size())
        return;
    label.shownBytes = std::string::npos;
    m_typing = false;
    // Stepping ends before the callback runs, so that a Restart from inside it stays in force.
    SetStepping(false);
    if (onFinished)
        onFinished();
}

} // namespace ruvenhall
