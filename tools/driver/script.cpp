/*
 * Reads a script line by line, splits each line into words and runs the command that the first
 * word names. Run checks the name, the count of words and that the game is still running before it
 * calls the command, so commands may read their required words unchecked. A failure is an
 * exception, which PlayScript rethrows with the script's name and the line, and which ends the
 * script.
 */
#include "driver/script.h"

#include "driver/driver.h"
#include "driver/screen.h"
#include "widgets/label.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace ruvenhall {

namespace {

constexpr double DefaultPatience = 60;

// The first of the words is the command itself, so Word(0) is its first argument; optional ones
// need Has first.
struct Call {
    Driver& driver;
    std::ostream& answers;
    std::vector<std::string> words;

    const std::string& Word(std::size_t index) const { return words[index + 1]; }
    bool Has(std::size_t index) const { return index + 1 < words.size(); }
    void Answer(std::string_view text) const {
        std::string line(text);
        // A line break becomes a backslash and an n, so that an answer stays one line for whoever
        // reads it; endl sends it at once.
        for (std::size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at))
            line.replace(at, 1, "\\n");
        answers << "> " << line << std::endl;
    }
    double Number(std::size_t index) const {
        const std::string& word = Word(index);
        double number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be a finite number: "5s", "inf" and "nan" are refused.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
            throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
        return number;
    }
};

void Until(const Call& call) {
    const double patience = call.Has(1) ? call.Number(1) : DefaultPatience;
    // It looks before it steps: a patience of 0 is a single look, and 2 gives up after 120 frames.
    // Once the game has quit no time passes, so waiting longer would change nothing.
    for (int frame = 0; Screen().FindAll(call.Word(0)).empty(); ++frame) {
        if (frame >= patience * Driver::FramesPerSecond || call.driver.HasQuit())
            throw std::runtime_error(fmt::format("\"{}\" was not shown within {} s", call.Word(0), patience));
        call.driver.Step();
    }
}

void PressKey(const Call& call) {
    const std::string& key = call.Word(0);
    if (key != "back" && (key.size() != 1 || !std::isdigit(static_cast<unsigned char>(key[0]))))
        throw std::runtime_error("the key should be \"back\" or a digit");
    call.driver.Press(key == "back" ? Key::Back : DigitKey(key[0] - '0'));
}

void Expect(const Call& call) {
    const std::string text = Screen().FindLabel(call.Word(0)).PlainText();
    if (text != call.Word(1))
        throw std::runtime_error(fmt::format("\"{}\" reads \"{}\"", call.Word(0), text));
}

void Tree(const Call& call) {
    for (const std::string& line : Screen().Tree(call.Has(0) ? call.Word(0) : ""))
        call.Answer(line);
}

struct Command {
    std::size_t fewestWords, mostWords;
    void (*run)(const Call&);
};

const std::map<std::string, Command> Commands{
    {"wait", {1, 1, [](const Call& call) { call.driver.Wait(call.Number(0)); }}},
    {"until", {1, 2, Until}},
    {"tap", {1, 1, [](const Call& call) { call.driver.Tap(Screen().TapPoint(call.Word(0))); }}},
    {"drag",
     {3, 3,
      [](const Call& call) {
          call.driver.Drag(Screen().Find(call.Word(0)).centre, Vec2(call.Number(1), call.Number(2)));
      }}},
    {"type", {1, 1, [](const Call& call) { call.driver.Type(call.Word(0)); }}},
    {"key", {1, 1, PressKey}},
    {"away", {1, 1, [](const Call& call) { call.driver.Away(call.Number(0)); }}},
    {"print", {1, 1, [](const Call& call) { call.Answer(Screen().FindLabel(call.Word(0)).PlainText()); }}},
    {"expect", {2, 2, Expect}},
    {"tree", {0, 1, Tree}},
    {"shot", {1, 1, [](const Call& call) { call.driver.Shot(call.Word(0)); }}},
    {"monkey", {1, 1, [](const Call& call) { call.driver.Monkey(call.Number(0)); }}},
};

void Run(const Call& call) {
    // Blank lines and comments split into no words and pass even after the game has quit.
    if (call.words.empty())
        return;
    const auto command = Commands.find(call.words.front());
    if (command == Commands.end())
        throw std::runtime_error("there is no such command");
    const std::size_t given = call.words.size() - 1;
    if (given < command->second.fewestWords || given > command->second.mostWords)
        throw std::runtime_error("it has too few or too many words");
    if (call.driver.HasQuit())
        throw std::runtime_error("the game has quit");
    command->second.run(call);
}

} // namespace

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quote && std::isspace(static_cast<unsigned char>(c))) {
            inWord = false;
            continue;
        }
        // Within a word or a quote # is plain text: a#b is one word.
        if (!inWord && c == '#')
            break;
        // A word begins at its first character, an opening quote included, so "" gives an empty
        // word instead of none.
        if (!std::exchange(inWord, true))
            words.emplace_back();

        // In single quotes a backslash is plain, and so is one that ends the line. Elsewhere it
        // takes the next character as it is, save that n becomes a line break.
        if (c == '\\' && quote != '\'' && i + 1 < line.size())
            words.back() += line[++i] == 'n' ? '\n' : line[i];
        else if (quote ? c == quote : c == '"' || c == '\'')
            quote = quote ? '\0' : c;
        else
            words.back() += c;
    }
    if (quote)
        throw std::runtime_error("a quote is not closed");
    return words;
}

void PlayScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& answers) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // Splitting inside the try gives an unclosed quote its line number too.
            Run({driver, answers, SplitWords(line)});
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
        }
    }
}

} // namespace ruvenhall
