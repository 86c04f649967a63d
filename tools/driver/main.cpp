/*
 * Plays one script against the game and reports a failure as an error message and exit status 1.
 * When no data folder is given, main makes a temporary one, hands it to Play and removes it after
 * Play has returned or thrown, by which time the driver that used it is gone.
 */
#include "driver/driver.h"
#include "driver/script.h"
#include "engine/console.h"
#include "engine/desktop.h"
#include "engine/resources.h"

#include <CLI/CLI.hpp>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

using namespace ruvenhall;

namespace {

struct Arguments {
    std::string script;
    std::string dataFolder;
    std::string clock = "2030-01-01T12:00:00";
    std::string locale = "en_US";
    std::uint64_t seed = 1;
    GameOptions game;
};

// The text is taken as the device's own local time: timegm applies no time zone, so the host's
// zone does not shift the result.
DeviceTime ParseClock(const std::string& text) {
    std::tm fields{};
    if (!(std::istringstream(text) >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S")))
        throw std::runtime_error("the clock should read like 2030-01-01T12:00:00");
    return DeviceTime(std::chrono::seconds(timegm(&fields)));
}

void Play(const Arguments& arguments) {
    std::ifstream file;
    // With - the file stays closed, and that is what picks the standard input further down.
    if (arguments.script != "-" && (file.open(arguments.script), !file))
        throw std::runtime_error(arguments.script + ": the script cannot be read");
    Desktop::ClaimDataFolder(arguments.dataFolder);

    Driver driver({.contentFolder = Resources::InstalledFolder(),
                   .dataFolder = arguments.dataFolder,
                   .clock = ParseClock(arguments.clock),
                   .locale = DeviceLocale::Parse(arguments.locale),
                   .seed = arguments.seed},
                  arguments.game);
    PlayScript(driver, file.is_open() ? file : std::cin, arguments.script, std::cout);
    driver.Quit();
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App program("Plays Ruvenhall from a script, without a window.", "ruvenhall-drive");
    // Options copy these defaults as they are added, so this has to come first for the help to
    // show the preset values.
    program.option_defaults()->always_capture_default();
    program.add_option("script", arguments.script, "The script; - is the standard input")->required();
    program.add_option("--data", arguments.dataFolder,
                       "The folder of the player's files; else a temporary one");
    program.add_option("--clock", arguments.clock, "The device's local time at the start");
    program.add_option("--locale", arguments.locale, "The device's locale");
    program.add_option("--seed", arguments.seed, "The seed of every random source");
    program.add_option("--server", arguments.game.server,
                       "The server, as HOST or HOST:UDP:TCP; else the embedded one");
    program.add_option("--scene", arguments.game.scene, "Open this scene instead of the game");
    CLI11_PARSE(program, argc, argv);

    // Noted before the folder gets its name, since afterwards a temporary folder looks like a
    // given one.
    const bool temporary = arguments.dataFolder.empty();
    int status = 0;
    try {
        if (temporary) {
            arguments.dataFolder = std::filesystem::temp_directory_path() / "ruvenhall-drive-XXXXXX";
            // mkdtemp writes the real name over the six X in place, so the string then names the
            // folder made.
            if (!mkdtemp(arguments.dataFolder.data()))
                throw std::runtime_error("a temporary folder cannot be made");
        }
        Play(arguments);
    } catch (const std::exception& error) {
        Console::Error(error.what());
        status = 1;
    }
    // The error code keeps a failed removal from throwing out of main.
    if (std::error_code ignored; temporary)
        std::filesystem::remove_all(arguments.dataFolder, ignored);
    return status;
}
