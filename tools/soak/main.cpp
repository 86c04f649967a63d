/*
 * Runs the driver as a child process again and again on one data folder, and judges after each run
 * what it printed and saved. For each stretch `Soak` copies the data, writes the script, runs the
 * driver and then loads the save that it left into this program's own player. The logout time in
 * that save, plus a random break, sets the clock of the next stretch, so the stretches must run in
 * order. A fault ends that save on that seed, and the others still get their turn. The exit status
 * is 0 without faults, 1 with some, and 2 when an exception stopped the run.
 */
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "foundation/util.h"
#include "play/sample_players.h"
#include "player/player_mgr.h"
#include "soak/soak.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <CLI/CLI.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

using namespace ruvenhall;
using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

// The same moment as the clock that `Soak` gives its own engine, so a save made there and the
// first run of the driver start at one time.
constexpr const char* FirstClock = "2030-01-01T12:00:00";

// The defaults of the options. With them each save plays one game hour on one seed, in two
// stretches of 1800 game seconds.
struct Settings {
    std::vector<std::string> saves{"new", "fresh", "middle", "late"};
    std::uint64_t firstSeed = 1;
    int seeds = 1;
    double hours = 1;
    double stretch = 1800;
    int presses = 20;
    std::string folder = "soak";
    std::string driver;
};

// Sums over all calls of `Soak`. A stretch counts with its full planned seconds even if the driver
// ended early, and `faults` counts single findings, so one stretch can add several.
struct Totals {
    double seconds = 0;
    int stretches = 0;
    int faults = 0;
};

// A file that cannot be opened reads as empty text, without an error.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    return (std::ostringstream() << file.rdbuf()).str();
}

/// Monkey play, and then the back key again and again, each time with what it left on screen.
std::string Script(double seconds, int presses) {
    return fmt::format("monkey {}\n{}", seconds, BackKeyScript(presses));
}

// Takes only the "> " off the front. The spaces after it must stay, because `BackKeyFaults` reads
// the depth of an object from them.
std::vector<std::string> Answers(const fs::path& output) {
    std::vector<std::string> answers;
    std::istringstream lines(ReadText(output));
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("> "))
            answers.push_back(line.substr(2));
    return answers;
}

/// The driver's last lines of errors, which hold the reason for a failure.
std::string LastLines(const std::string& text, int count) {
    // Steps back over `count` + 1 line breaks, since the first one found is normally the one that
    // ends the text. For "a\nb\nc\n" and a count of 2 it finds the breaks at 5, 3 and 1, and
    // returns "b\nc\n". A text with fewer lines comes back whole.
    std::size_t at = text.size();
    for (int line = 0; line <= count && at != std::string::npos && at > 0; ++line)
        at = text.rfind('\n', at - 1);
    return text.substr(at == std::string::npos ? 0 : at + 1);
}

/// Plays one save on one seed in stretches, checking after each, until its hours are played or a fault is
/// found. The folder keeps the data from before a stretch that went wrong, with its script and command.
void Soak(const Settings& settings, const std::string& kind, std::uint64_t seed, Totals& totals) {
    // Absolute, so that the command kept with a fault works from any working directory.
    const fs::path folder = fs::absolute(fs::path(settings.folder) / fmt::format("{}-{}", kind, seed));
    const fs::path data = folder / "data";
    // Starting again with the same save and seed throws away what the earlier run kept here, its
    // faults included.
    fs::remove_all(folder);
    fs::create_directories(data);
    const Engine engine({.contentFolder = Resources::InstalledFolder(),
                         .dataFolder = data.string(),
                         .clock = local_days(2030y / January / 1) + 12h});
    SamplePlayers::Prepare();
    // A new player starts without a save, at the story.
    if (SamplePlayers::Make(kind))
        PlayerMgr::Instance().AllSaveBytes(true);
    const HomeMessages messages = LoadHomeMessages();

    std::string clock = FirstClock;
    double played = 0;
    for (int stretch = 1; played < settings.hours * 3600; ++stretch) {
        // The last stretch is cut to what remains: one hour in stretches of 2500 seconds gives
        // 2500 and then 1100.
        const double seconds = std::min(settings.stretch, settings.hours * 3600 - played);
        const fs::path before = folder / "before";
        CopyData(data, before);
        // The stream is a temporary that closes at the end of this statement, so the script is
        // complete on disk before the driver opens it.
        std::ofstream(folder / "script") << Script(seconds, settings.presses);
        // Serves both the run itself and the replay from a fault's folder, so either folder must
        // hold `data` and `script` under these names. The clock is read at the time of the call,
        // so a replay command has to be made before the clock moves on. The driver's seed differs
        // from stretch to stretch: seed 2, stretch 3 gives 2003.
        const auto command = [&](const fs::path& at) {
            return fmt::format("'{}' --data '{}' --clock {} --seed {} '{}'", settings.driver,
                               (at / "data").string(), clock, seed * 1000 + stretch,
                               (at / "script").string());
        };
        // `std::system` returns a wait status and not the plain exit code, so the macros below
        // have to take it apart.
        const int status = std::system(fmt::format("{} >'{}' 2>'{}'", command(folder),
                                                   (folder / "out").string(), (folder / "errors").string())
                                           .c_str());

        // The game may close on the way home, and then the script ends early.
        const std::string errors = ReadText(folder / "errors");
        // Status 1 alone could be some other failure, so the last error line must say that the
        // game quit. Whether it was allowed to quit there is left to `BackKeyFaults`.
        const bool quit =
            WIFEXITED(status) && WEXITSTATUS(status) == 1 && errors.ends_with(": the game has quit\n");
        std::vector<std::string> faults;
        if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && !quit)) {
            // After a failed run neither the answers nor the save are looked at; the failure is
            // the one fault reported.
            faults.push_back(fmt::format("the driver ended with {}:\n{}",
                                         WIFEXITED(status) ? fmt::format("status {}", WEXITSTATUS(status))
                                                           : fmt::format("signal {}", WTERMSIG(status)),
                                         LastLines(errors, 30)));
        } else {
            faults = BackKeyFaults(Answers(folder / "out"), messages, quit);
            try {
                // Replaces the state that the stretch before left in this program's player. If the
                // read gives nothing, `value()` throws, and that is reported as a save that does
                // not load.
                PlayerMgr::Instance().AllLoad(Util::FileToByteArray(SaveFileName).value(), false);
                for (std::string& fault : SaveFaults(PlayerMgr::Instance()))
                    faults.push_back(std::move(fault));
            } catch (const std::exception& error) {
                faults.push_back(fmt::format("the save does not load: {}", error.what()));
            }
        }

        played += seconds;
        totals.seconds += seconds;
        ++totals.stretches;
        const PlayerMgr& player = PlayerMgr::Instance();
        fmt::print("{} seed {} stretch {}: {:.2f} h, stage {}, best {}, revivals {}{}\n", kind, seed, stretch,
                   played / 3600, player.m_Stage, player.m_HighStage, player.m_RevivalCount,
                   faults.empty() ? "" : ": FAULT");
        // Output to a pipe or a file is held back in a buffer; the flush shows each stretch as
        // soon as it is over.
        std::fflush(stdout);
        if (!faults.empty()) {
            totals.faults += static_cast<int>(faults.size());
            const fs::path kept = folder / fmt::format("fault-{}", stretch);
            fs::create_directory(kept);
            // Moves the copy from before the stretch, since `data` itself has already been played
            // on. A replay would change this copy as well, hence the advice below to work on
            // another.
            fs::rename(before, kept / "data");
            fs::copy(folder / "script", kept / "script");
            std::ofstream(kept / "command") << command(kept) << "\n";
            for (const std::string& fault : faults)
                Console::Error(fmt::format("{} seed {} stretch {}: {}", kind, seed, stretch, fault));
            Console::Error(fmt::format("To replay it on a copy of its data: {}", command(kept)));
            return;
        }
        // The game stays closed for a second up to two days.
        std::mt19937_64 whims(seed * 1000 + stretch);
        // The power of ten is drawn evenly, not the seconds, so short breaks are as common as long
        // ones: half of them stay under about 416 seconds, the square root of 172,800. The
        // generator is seeded from the seed and the stretch, so a repeated run draws the same
        // breaks.
        const double away =
            std::pow(10.0, std::uniform_real_distribution(0.0, std::log10(2 * 86'400.0))(whims));
        std::string next = player.LogoutTime.AddSeconds(std::round(away)).ToString();
        // The command passes the clock without quotes, so a space would split it into two
        // arguments.
        next[next.find(' ')] = 'T';
        clock = next;
    }
}

} // namespace

// Plays ready-made saves with the driver's monkey for hours in stretches, and after each stretch checks that
// the driver did not fail, that the save holds what it must, and that the back key leads home.
int main(int argc, char** argv) {
    Settings settings;
    CLI::App program("Plays Ruvenhall at random for hours, and checks that nothing goes wrong.",
                     "ruvenhall-soak");
    // Must come before the options are added, because each one takes over these defaults when it
    // is made.
    program.option_defaults()->always_capture_default();
    // "top" is accepted but is not among the defaults, so it is played only when asked for.
    program.add_option("--saves", settings.saves, "The saves to start from")
        ->check(CLI::IsMember({"new", "fresh", "middle", "late", "top"}));
    program.add_option("--seed", settings.firstSeed, "The first seed");
    program.add_option("--seeds", settings.seeds, "How many seeds, one after another")
        ->check(CLI::PositiveNumber);
    program.add_option("--hours", settings.hours, "The game hours of each save on each seed")
        ->check(CLI::PositiveNumber);
    program.add_option("--stretch", settings.stretch, "The game seconds of one run of the driver")
        ->check(CLI::PositiveNumber);
    // At least two, because even from the bare main screen one press has to bring up the question
    // and another has to close it.
    program.add_option("--presses", settings.presses, "The presses of the back key that must lead home")
        ->check(CLI::Range(2, 100));
    program.add_option("--folder", settings.folder, "Where the runs and the faults are kept");
    program.add_option("--driver", settings.driver, "The driver; else the one beside this program");
    CLI11_PARSE(program, argc, argv);
    // Found through the running program's own path, so the working directory does not matter.
    if (settings.driver.empty())
        settings.driver = (fs::canonical("/proc/self/exe").parent_path() / "ruvenhall-drive").string();

    Totals totals;
    try {
        // Every save is played on one seed before the next seed begins.
        for (std::uint64_t seed = settings.firstSeed; seed < settings.firstSeed + settings.seeds; ++seed)
            for (const std::string& kind : settings.saves)
                Soak(settings, kind, seed, totals);
    } catch (const std::exception& error) {
        Console::Error(error.what());
        return 2;
    }
    fmt::print("{:.2f} game hours in {} stretches, {} faults\n", totals.seconds / 3600, totals.stretches,
               totals.faults);
    return totals.faults == 0 ? 0 : 1;
}
