#pragma once

#include "engine/device.h"

#include <string>

namespace ruvenhall {

class Engine;
class Renderer;

/// The Linux desktop in the part of the phone. Only the programs' `main` functions call this.
namespace Desktop {

DeviceTime Clock();
/// From LC_ALL, LC_MESSAGES or LANG.
DeviceLocale Locale();
/// "ruvenhall" in the XDG data folder.
std::string DefaultDataFolder();
/// Makes the folder and claims it until the process ends. Fails when another copy of the game holds it.
void ClaimDataFolder(const std::string& folder);
void SetIcon(const Renderer& renderer, const char* spriteName);
/// Does nothing where there is no display.
void ShowError(const std::string& title, const std::string& message);

/// Plays until the window is closed, a signal asks for the end, or the game quits. The mouse is the finger,
/// Esc is the back key, and a minimised window or a suspended machine is the game in the background.
void Run(Engine& engine, Renderer& renderer);

} // namespace Desktop

} // namespace ruvenhall
