/*
 * Starts the desktop program: it reads the command line, builds renderer, mixer, engine and game
 * in that order, and runs until the loop returns. The exit code is 0 after a normal end and 1 when
 * an exception stopped it.
 */
#include "app/game.h"
#include "engine/console.h"
#include "engine/desktop.h"
#include "engine/engine.h"
#include "engine/mixer.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "platform/desktop_shell.h"

#include <CLI/CLI.hpp>

#include <random>

using namespace ruvenhall;

namespace {

constexpr const char* GameTitle = "Ruvenhall - Idle RPG";

// The locals are destroyed in reverse order, so the game ends before the engine, and the engine
// before the mixer it was given.
void Play(const std::string& dataFolder, const GameOptions& options) {
    Desktop::ClaimDataFolder(dataFolder);
    const auto renderer = Renderer::OnScreen(GameTitle);
    const auto mixer = Mixer::Open();

    std::random_device entropy;
    // The seed joins two draws, one shifted up by 32 bits and the other filling the low half.
    Engine engine({.contentFolder = Resources::InstalledFolder(),
                   .dataFolder = dataFolder,
                   .clock = Desktop::Clock(),
                   .locale = Desktop::Locale(),
                   .seed = std::uint64_t{entropy()} << 32 | entropy(),
                   .audio = mixer.get()});
    Desktop::SetIcon(*renderer, "App_Icon");
    DesktopShell::SwitchOn();
    const Game game(options);
    Desktop::Run(engine, *renderer);
}

} // namespace

int main(int argc, char** argv) {
    std::string dataFolder = Desktop::DefaultDataFolder();
    GameOptions options;
    CLI::App program(GameTitle, "ruvenhall");
    program.add_option("--data", dataFolder, "The folder of the player's files")->capture_default_str();
    program.add_option("--scene", options.scene, "Open this scene instead of the game");
    // Returns from `main` on a bad argument or a request for help, before `Play` claims the
    // folder.
    CLI11_PARSE(program, argc, argv);

    try {
        Play(dataFolder, options);
        return 0;
    } catch (const std::exception& error) {
        // `Play` has unwound by now, so its engine and renderer are gone before the message shows.
        Console::Error(error.what());
        Desktop::ShowError(GameTitle, error.what());
        return 1;
    }
}
