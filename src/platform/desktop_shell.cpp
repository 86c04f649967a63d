#include "platform/desktop_shell.h"

#include "engine/console.h"

#include <SDL_clipboard.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

namespace ruvenhall {

namespace {

bool switchedOn = false;

/// Starts a program with exactly these arguments, never through a shell, and does not wait for it.
void Launch(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A browser outlives the game, and must not go on holding its sockets or its claim on the data folder.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    else
        Console::Warning(fmt::format("{} could not be started", command.front()));
}

} // namespace

void DesktopShell::SwitchOn() {
    switchedOn = true;
}

void DesktopShell::Open(const std::string& url) {
    if (switchedOn)
        Launch({"xdg-open", url});
    else
        Console::Log(fmt::format("Link: {}", url));
}

void DesktopShell::Notify(const std::string& title, const std::string& message) {
    if (switchedOn)
        Launch({"notify-send", "--app-name=Ruvenhall", "--icon=ruvenhall", "--", title, message});
    else
        Console::Log(fmt::format("Notification: {}: {}", title, message));
}

bool DesktopShell::Copy(const std::string& text) {
    if (switchedOn)
        return SDL_SetClipboardText(text.c_str()) == 0;
    Console::Log(fmt::format("Clipboard: {}", text));
    return true;
}

} // namespace ruvenhall
