/*
 * Runs either the server or, with the reward subcommand, a single job that queues rewards in the
 * same data folder. The command line fills a ServerOptions, to which Serve adds the word lists and
 * the clock before it builds the server and sleeps until a signal. Failures in either branch
 * arrive in main as exceptions and become exit code 1.
 */
#include "engine/console.h"
#include "engine/desktop.h"
#include "engine/resources.h"
#include "protocol/ranking_messages.h"
#include "server/server.h"
#include "server/support_desk.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <fstream>
#include <iterator>

using namespace ruvenhall;

namespace {

/// The game's own three lists, from the content that is installed beside the program.
std::vector<std::string> ForbiddenWords() {
    std::vector<std::string> words;
    for (const char* list : {"filter_ko_kr", "filter_en_us", "filter_ja_jp"}) {
        const std::string path = fmt::format("{}/{}.txt", Resources::InstalledFolder(), list);
        std::ifstream file(path);
        if (!file)
            Console::Warning(fmt::format("{} is missing, so its words are allowed in nicknames", path));
        // The words are separated by any white space. A file that did not open yields none, so the
        // loop goes on to the next list.
        words.insert(words.end(), std::istream_iterator<std::string>(file), {});
    }
    return words;
}

DateTime LocalTime() {
    const std::chrono::duration<double, std::milli> sinceEpoch = Desktop::Clock().time_since_epoch();
    // Counts the clock's milliseconds from the start of 1970: 86,400,000 of them give 2 January
    // 1970.
    return DateTime(1970, 1, 1).AddMilliseconds(sinceEpoch.count());
}

void Serve(ServerOptions options) {
    // Blocked before the server's threads start, so that only the wait below takes them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    options.forbiddenWords = ForbiddenWords();
    options.clock = LocalTime;
    // The constructor returns with the server already answering on its threads, so this thread has
    // only to keep the object alive.
    const Server server(options);
    Console::Log(fmt::format("Listening on {}", server.Address()));
    int ending = 0;
    // Returning from here destroys the server, which stops its threads before the program exits.
    sigwait(&endings, &ending);
}

void QueueRewards(const std::string& dataFolder, const std::string& supportId,
                  const std::vector<int>& codes) {
    SupportDesk desk(dataFolder);
    // An id that matches no player throws, which also skips the message below.
    for (const int code : codes)
        if (!desk.QueueReward(supportId, code))
            throw std::runtime_error(fmt::format("no player has the support id {}", supportId));
    Console::Log("Queued. The player collects it in the options.");
}

} // namespace

int main(int argc, char** argv) {
    // These replace the zeros of ServerOptions, which would take free ports that no game could
    // know beforehand.
    ServerOptions options{.rankingPort = RankingPortNumber, .supportPort = SupportPortNumber};
    CLI::App program("The ranking and support server of Ruvenhall", "ruvenhall-server");
    program.add_option("--data", options.dataFolder, "The folder of the database")->required();
    program.add_option("--bind", options.bindAddress, "The address to listen on")->capture_default_str();
    program.add_option("--udp-port", options.rankingPort, "The ranking's port; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    program.add_option("--tcp-port", options.supportPort, "The support service's port; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    program.add_option("--minimum-version", options.minimumVersion, "Tell older games to update")
        ->capture_default_str();

    std::string supportId;
    std::vector<int> codes;
    CLI::App* reward = program.add_subcommand("reward", "Queue rewards for a player instead of serving");
    // Lets the program's own options follow the subcommand, as in "reward ID CODE --data FOLDER".
    // Otherwise --data would have to stand before it.
    reward->fallthrough();
    reward->add_option("id", supportId, "The id that the player's options show")->required();
    reward->add_option("codes", codes, "Reward codes, as listed in docs/server.md")->required();
    // On a parse error or a request for help, this macro prints the text and returns from main.
    CLI11_PARSE(program, argc, argv);

    try {
        if (reward->parsed())
            QueueRewards(options.dataFolder, supportId, codes);
        else
            Serve(options);
        return 0;
    } catch (const std::exception& error) {
        Console::Error(error.what());
        return 1;
    }
}
