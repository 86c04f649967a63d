/*
 * Plays the game through PlayerBot for a number of simulated days, then writes the recorded curve
 * as CSV and prints a summary. Begin comes first, then each day's sittings alternate with time
 * away, all on one Driver. The closing reports read two sources: the attributes come from the live
 * PlayerMgr, the rest from the bot's Progress. Progress lines go to stderr, which keeps the
 * summary on stdout apart.
 */
#include "bot/player_bot.h"
#include "driver/driver.h"
#include "engine/console.h"
#include "engine/desktop.h"
#include "engine/resources.h"
#include "foundation/db_records.h"
#include "foundation/enum_names.h"
#include "player/player_mgr.h"

#include <fmt/core.h>
#include <fmt/format.h>
#include <fmt/os.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace ruvenhall;

namespace {

struct Sitting {
    // Counted from midnight, so 12.5 is half past twelve.
    double hour;
    double minutes;
};

/// A working day's play: on the way to work, at lunch, in the evening and before bed.
constexpr Sitting Day[] = {{8, 30}, {12.5, 15}, {18, 30}, {22, 20}};

void WriteCurve(const Progress& progress, const std::string& file) {
    auto out = fmt::output_file(file);
    // The nine column names must keep the order of the nine arguments printed for each point.
    out.print("played_minutes,day,stage,best_stage,revivals,level,gold,honor,carat\n");
    for (const Progress::Point& point : progress.curve)
        out.print("{:.2f},{:.4f},{},{},{},{},{},{},{}\n", point.playedMinutes, point.day, point.stage,
                  point.bestStage, point.revivals, point.level, point.gold, point.honor, point.carat);
}

void Summarise(const Progress& progress) {
    fmt::print("first revival: {}\n", progress.revivalMinutes.empty()
                                          ? std::string("none")
                                          : fmt::format("{:.1f} min", progress.revivalMinutes.front()));
    // Purchases are in played seconds, and `last` starts at 0 so that the wait for the first one
    // counts. Purchases at 100, 400 and 1000 give gaps of 100 and 300; the third is past 900, so
    // the closing gap of 900 - 400 = 500 wins.
    double longestWait = 0;
    double last = 0;
    for (const double moment : progress.purchases)
        if (moment <= 15 * 60) {
            longestWait = std::max(longestWait, moment - last);
            last = moment;
        }
    fmt::print("longest time without a purchase in the first 15 min: {:.0f} s\n",
               std::max(longestWait, 15 * 60 - last));
    fmt::print("longest battle: {:.0f} s\n", progress.longestBattleSeconds);
    fmt::print("draws in the shop: {}, free carat taken: {}\n", progress.draws, progress.freeCarat);
    int day = 0;
    int best = 0;
    std::string bests;
    for (const Progress::Point& point : progress.curve) {
        // The best so far is noted before the new day's first point is added to it. Days count
        // from the start of the run, so they turn at eight in the morning rather than at midnight.
        if (static_cast<int>(point.day) > day) {
            bests += fmt::format(" {}", best);
            day = static_cast<int>(point.day);
        }
        best = std::max(best, point.bestStage);
    }
    fmt::print("best stage at the end of each day:{} {}\n", bests, best);
    for (const Progress::DungeonTry& entry : progress.dungeons)
        fmt::print("dungeon row {} on day {:.2f}: {}\n", entry.row, entry.day, entry.won ? "won" : "lost");
}

/// Where the player's honor and carat went by the end.
void ReportAttributes() {
    std::vector<std::string> levels;
    for (const auto& attribute : PlayerMgr::Instance().Attribute)
        levels.push_back(fmt::format("{} {}", NameOf(attribute->DB->Type), attribute->Level));
    fmt::print("attributes at the end: {}\n", fmt::join(levels, ", "));
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    int days = 14;
    std::string curve = "progress.csv";
    std::string dataFolder;
    CLI::App program("Plays Ruvenhall as a player who pays nothing, and records the progress.",
                     "ruvenhall-bot");
    // Options take these defaults when they are added, so this must precede every add_option for
    // the help to show the default values.
    program.option_defaults()->always_capture_default();
    program.add_option("--seed", seed, "The seed of every random source");
    program.add_option("--days", days, "How many days to play");
    program.add_option("--curve", curve, "Where to write the progress, as CSV");
    program.add_option("--data", dataFolder, "The folder of the player's files; else a temporary one");
    CLI11_PARSE(program, argc, argv);

    // Must be read before dataFolder is filled in below, since it also decides whether the folder
    // is deleted at the end.
    const bool temporary = dataFolder.empty();
    int status = 0;
    try {
        if (temporary) {
            dataFolder = std::filesystem::temp_directory_path() / "ruvenhall-bot-XXXXXX";
            // mkdtemp replaces the six X's in place, so dataFolder then holds the real path.
            if (!mkdtemp(dataFolder.data()))
                throw std::runtime_error("a temporary folder cannot be made");
        }
        Desktop::ClaimDataFolder(dataFolder);
        Driver driver({.contentFolder = Resources::InstalledFolder(),
                       .dataFolder = dataFolder,
                       .clock = DeviceTime(std::chrono::hours(24 * 22281 + 8)),
                       .locale = DeviceLocale::Parse("en_US"),
                       .seed = seed},
                      {});
        PlayerBot bot(driver);
        bot.Begin();
        for (int day = 0; day < days; ++day)
            for (const Sitting& sitting : Day) {
                // By the clock: a sitting that ran over shortens the time away after it.
                const double start = day * 24 + sitting.hour;
                // The 8 matches the hour at which the driver's clock starts. With 0.6 hours
                // elapsed it is 8.6, so lunch at 12.5 follows 3.9 hours away.
                const double hour = 8 + bot.ElapsedHours();
                if (start > hour)
                    bot.Away(start - hour);
                bot.Sit(sitting.minutes);
                fmt::print(stderr, "day {} {:05.2f}h: best stage {}\n", day + 1, sitting.hour,
                           bot.Result().curve.back().bestStage);
            }
        ReportAttributes();
        driver.Quit();
        WriteCurve(bot.Result(), curve);
        Summarise(bot.Result());
    } catch (const std::exception& error) {
        // A run that throws while playing leaves no CSV or summary.
        Console::Error(error.what());
        status = 1;
    }
    // Driver and bot are already destroyed here. The error code keeps a failed removal from
    // throwing, and a folder given with --data stays.
    if (std::error_code ignored; temporary)
        std::filesystem::remove_all(dataFolder, ignored);
    return status;
}
