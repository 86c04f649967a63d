/*
 * Merges one text file per language into a single comma-separated table, and expands word lists
 * for filters. English is read first, because each translated line is checked against it, and its
 * ids alone decide the rows. Columns follow the order of the Language enumeration. Faults in a
 * line are raised as std::invalid_argument, and ReadLanguage adds the file and line number.
 */
#include "baker/texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "foundation/enum_names.h"

namespace ruvenhall::baker {
namespace {

using TextId = std::int64_t;
/// One language's cells, as they are stored in the table.
using Column = std::map<TextId, std::string>;

constexpr const char* FirstLanguage = "US";
/// A longer run of ids is a slip of the pen.
constexpr TextId LongestRun = 1000;

// The carriage return is among the blanks because std::getline leaves it on lines that end in
// "\r\n". For a text of blanks only, the first search finds nothing, the whole view is removed and
// the result is empty.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

TextId ReadId(std::string_view digits) {
    TextId id = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), id);
    // The second test refuses digits with something after them, such as "12a", where from_chars
    // itself reports no error.
    if (error != std::errc() || end != digits.end())
        throw std::invalid_argument(fmt::format("\"{}\" is no text id", digits));
    return id;
}

// "7 10-12" gives 7, 10, 11 and 12. An id cannot be negative: in "-5" the part before the dash is
// empty, which ReadId refuses.
std::vector<TextId> ReadIds(std::string_view list) {
    std::vector<TextId> ids;
    for (const std::string& word : Words(list)) {
        const std::size_t dash = word.find('-');
        const TextId first = ReadId(word.substr(0, dash));
        const TextId last = dash == std::string::npos ? first : ReadId(word.substr(dash + 1));
        // A run from 1 to 1000 has a difference of 999 and is the longest that passes from there.
        if (last < first || last - first >= LongestRun)
            throw std::invalid_argument(fmt::format("\"{}\" is no run of ids", word));
        // Counting the offset rather than the id avoids an overflow when the run ends at the
        // largest TextId.
        for (TextId offset = 0; offset <= last - first; ++offset)
            ids.push_back(first + offset);
    }
    return ids;
}

// A comma or a line break would split the table's cells or rows, so words in brackets stand in for
// them: `Hi, you\nthere` becomes "Hi(comma) you(line)there". One pair of outer quotes is dropped,
// which lets a text keep blanks at its ends.
std::string CellOf(std::string_view text) {
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"'))
        text = text.substr(1, text.size() - 2);

    std::string cell;
    while (!text.empty()) {
        const bool lineBreak = text.starts_with("\\n");
        cell += lineBreak ? "(line)" : text.starts_with(',') ? "(comma)" : text.substr(0, 1);
        text.remove_prefix(lineBreak ? 2 : 1);
    }
    return cell;
}

void CheckTranslation(TextId id, const std::string& cell, const Column& english) {
    const auto original = english.find(id);
    if (original == english.end())
        throw std::invalid_argument(fmt::format("{} is not in {}.txt", id, FirstLanguage));
    const auto takesAmount = [](const std::string& text) { return text.find("{0}") != std::string::npos; };
    if (takesAmount(cell) != takesAmount(original->second))
        throw std::invalid_argument(fmt::format("{} must have {{0}} exactly when the English has it", id));
}

void ReadLine(std::string_view line, const Column* english, Column& column) {
    constexpr const char* Form = "expected \"ID [ID ...] = text\"";
    // Only the first equals sign divides the line, so the text may contain more of them.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        throw std::invalid_argument(Form);
    const std::vector<TextId> ids = ReadIds(line.substr(0, equals));
    const std::string cell = CellOf(Trimmed(line.substr(equals + 1)));
    if (ids.empty() || cell.empty())
        throw std::invalid_argument(Form);

    for (const TextId id : ids) {
        if (english)
            CheckTranslation(id, cell, *english);
        // An id given twice is refused, even within one line, instead of the later text replacing
        // the earlier.
        if (!column.emplace(id, cell).second)
            throw std::invalid_argument(fmt::format("{} already has a text", id));
    }
}

/// `english` is null for English itself.
Column ReadLanguage(const TextSources& sources, const std::string& language, const Column* english) {
    Column column;
    const auto source = sources.find(language);
    // A language without a file gives an empty column. If that language is English, any line of a
    // translation then fails its check.
    std::istringstream lines(source == sources.end() ? "" : source->second);
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++number;
        const std::string_view line = Trimmed(raw);
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            ReadLine(line, english, column);
        } catch (const std::invalid_argument& fault) {
            throw std::runtime_error(fmt::format("texts/{}.txt:{}: {}", language, number, fault.what()));
        }
    }
    return column;
}

// Changes only the letters a to z, so the bytes of other UTF-8 characters stay whole.
char Capital(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

} // namespace

std::string MergeTexts(const TextSources& sources) {
    // The columns below are made from the enumeration alone, so a file with an unknown name would
    // otherwise be left out without a word.
    for (const auto& [language, text] : sources)
        if (!MemberNamed<Language>(language))
            throw std::runtime_error(fmt::format("texts/{}.txt:1: the game has no such language", language));

    const Column english = ReadLanguage(sources, FirstLanguage, nullptr);
    std::string table = fmt::format("Key,{}", FirstLanguage);
    std::vector<Column> translations;
    for (const auto& member : MembersOf(Language{})) {
        if (member.name == FirstLanguage)
            continue;
        table += fmt::format(",{}", member.name);
        translations.push_back(ReadLanguage(sources, std::string(member.name), &english));
    }
    table += '\n';

    for (const auto& [id, cell] : english) {
        table += fmt::format("{},{}", id, cell);
        for (Column& translation : translations)
            table += ',' + translation[id];
        table += '\n';
    }
    return table;
}

// "word" is written as "word", "Word" and "WORD", each on a line of its own. A word whose first
// character Capital leaves alone, such as "Word" or "123", is written once as it stands.
std::string ExpandFilter(std::string_view source) {
    std::string filter;
    for (std::string word : Words(source)) {
        filter += word + "\r\n";
        if (Capital(word.front()) == word.front())
            continue;
        word.front() = Capital(word.front());
        filter += word + "\r\n";
        std::ranges::transform(word, word.begin(), Capital);
        filter += word + "\r\n";
    }
    return filter;
}

void PlanTexts(Plan& plan) {
    const fs::path folder = plan.content / "texts";
    TextSources sources;
    std::string inputs;
    for (const fs::path& file : FilesUnder(folder, ".txt")) {
        const std::string text = ReadSource(file);
        if (file.parent_path() == folder / "filters") {
            const auto expand = [text, baked = file.filename()] {
                return Outputs{{baked, ExpandFilter(text)}};
            };
            plan.jobs.push_back({.name = file, .inputs = text, .run = expand});
        } else {
            sources[file.stem()] = text;
            // The path goes in with the text, because the file name decides which language the
            // text belongs to.
            inputs += file.string() + '\n' + text;
        }
    }
    if (sources.empty())
        return;
    const auto merge = [sources] { return Outputs{{"Localization.txt", MergeTexts(sources)}}; };
    plan.jobs.push_back({.name = folder, .inputs = inputs, .run = merge});
}

} // namespace ruvenhall::baker
