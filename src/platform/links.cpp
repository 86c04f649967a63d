/*
 * Passes links and shared texts on to `DesktopShell`.
 */
#include "platform/links.h"

#include "engine/console.h"
#include "platform/desktop_shell.h"
#include "platform/stand_ins/overlay.h"

namespace ruvenhall {

void Links::Open(std::string_view url) {
    // A mail link whose "?" follows at once has no recipient, so it counts as unset.
    if (url.empty() || url.starts_with("mailto:?"))
        Console::Log("This link is not set in this build, so nothing was opened.");
    else
        DesktopShell::Open(std::string(url));
}

void Links::Share(const std::string& /*chooserTitle*/, const std::string& /*title*/,
                  const std::string& text) {
    // Before the desktop is switched on, `Copy` only logs and returns true, so the notice appears
    // then too.
    if (DesktopShell::Copy(text))
        Overlay::Get().Show("CopiedNotice");
    else
        Console::Warning("The clipboard did not take the text.");
}

} // namespace ruvenhall
