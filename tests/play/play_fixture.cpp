/*
 * Runs the driver as a child process and carries the player between it and the test through the
 * save file in the data folder. Play saves and calls Drive, Drive calls Run, loads the new save
 * and moves the clock up to it. Run alone touches neither Player() nor the clock.
 */
#include "play/play_fixture.h"

#include "foundation/util.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ruvenhall {

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("There is no file " + path);
    return (std::ostringstream() << file.rdbuf()).str();
}

} // namespace

PlayFixture::PlayFixture() {
    SamplePlayers::Prepare();
    SamplePlayers::Fresh();
}

std::string PlayFixture::Script(std::string_view name) {
    return ReadText(fmt::format("{}/{}.drive", RUVENHALL_PLAY_SCRIPTS, name));
}

PlayFixture::Answers PlayFixture::Play(std::string_view script, std::string_view options) {
    Save();
    return Drive(fmt::format("until 'Quest Sprite'\nwait 0.1\n{}", script), options);
}

PlayFixture::Answers PlayFixture::Drive(std::string_view script, std::string_view options) {
    Outcome outcome = Run(script, options);
    if (outcome.status != 0)
        throw std::runtime_error(
            fmt::format("The driver ended with status {}:\n{}", outcome.status, outcome.errors));

    // Without a save file the player and the clock stay as they were.
    if (const auto save = Util::FileToByteArray(SaveFileName)) {
        Player().AllLoad(*save, false);
        // The driver's clock starts on a whole second.
        const auto seconds = (Player().LogoutTime - DateTime::Now()).Ticks() / TimeSpan::TicksPerSecond;
        // Rounds up, so that the next run cannot start before the last save. If the save lies 7.4
        // seconds ahead, the division gives 7 and the clock moves by 8.
        PassTime(TimeSpan((seconds + 1) * TimeSpan::TicksPerSecond));
    }
    return std::move(outcome.answers);
}

PlayFixture::Outcome PlayFixture::Run(std::string_view script, std::string_view options) const {
    const TemporaryFolder scratch;
    scratch.Write("script", script);
    std::string clock = "--clock " + DateTime::Now().ToString();
    // Date and time are separated by a space, at which the shell would split the value into two
    // arguments.
    clock[clock.rfind(' ')] = 'T';
    // A clock given by the caller replaces the default one.
    if (options.find("--clock") != std::string_view::npos)
        clock.clear();
    // The options stay unquoted, so that several words reach the driver as separate arguments.
    const std::string command =
        fmt::format("'{0}' --data '{1}' {2} {3} '{4}/script' >'{4}/out' 2>'{4}/errors'", RUVENHALL_DRIVER,
                    data.Path(), clock, options, scratch.Path());

    const int status = std::system(command.c_str());
    // An end without an exit code becomes -1, which Drive treats as a failure like any other
    // status but 0. The files are read here because the scratch folder goes away on return.
    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, ReadText(scratch.Path() + "/errors")};
    std::istringstream output(ReadText(scratch.Path() + "/out"));
    for (std::string line; std::getline(output, line);)
        if (line.starts_with("> "))
            outcome.answers.push_back(line.substr(2));
    return outcome;
}

void PlayFixture::Save() {
    Player().AllSaveBytes(true);
}

void PlayFixture::RemoveFiles() const {
    // The folder is made again at once, since the same path is handed to the next run.
    std::filesystem::remove_all(data.Path());
    std::filesystem::create_directory(data.Path());
}

void PlayFixture::PassTime(TimeSpan span) {
    // A tick is 100 ns, so ten of them make one microsecond.
    engine->SetClock(Device::Now() + std::chrono::microseconds(span.Ticks() / 10));
    Player().ChangeTime();
}

} // namespace ruvenhall
