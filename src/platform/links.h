#pragma once

#include <string>
#include <string_view>

namespace ruvenhall::Links {

/// Hands a web or mail link to the device's program for it. A link that the build has not set opens nothing,
/// and says so on the console.
void Open(std::string_view url);

/// Offers a plain text to the player's other programs: on the desktop, through the clipboard.
void Share(const std::string& chooserTitle, const std::string& title, const std::string& text);

} // namespace ruvenhall::Links
