#pragma once

#include <string>

/// The desktop's opener, notifier and clipboard. Until they are switched on, each only writes a line to the
/// console, so that a game without a window never reaches out to the desktop.
namespace ruvenhall::DesktopShell {

/// For a host that has a window.
void SwitchOn();

void Open(const std::string& url);
void Notify(const std::string& title, const std::string& message);
/// Returns false when the clipboard did not take it.
bool Copy(const std::string& text);

} // namespace ruvenhall::DesktopShell
