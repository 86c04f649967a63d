/*
 * Keeps all texts in one static table and looks them up by id and column. Loading copies the
 * file's text, cuts it into rows that are views of that copy, and finds the current language's
 * column again. A lookup walks its row to the wanted cell at each call and falls back to the first
 * language; the plain variants then replace the placeholders.
 */
#include "widgets/text_table.h"

#include "engine/resources.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace ruvenhall {

namespace {

// The keys and values of `rows` point into `csv`, so `csv` must not change while `rows` holds
// anything.
struct Table {
    std::string csv;
    std::vector<std::string> languages;
    /// Each row's cells after the id, as they stand in `csv`.
    std::unordered_map<std::string_view, std::string_view> rows;
    std::string language;
    std::size_t column = 0;
};

Table& TheTable() {
    static Table table;
    return table;
}

/// Takes everything up to `separator` off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator all of the text is taken, and the minimum keeps the cut within it: "a,b"
    // leaves "b", and "b" leaves nothing.
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

// A column past the end of a short row gives an empty cell, which InColumn treats like an
// untranslated one.
std::string_view Cell(std::string_view cells, std::size_t column) {
    for (; column > 0; --column)
        TakeUntil(cells, ',');
    return TakeUntil(cells, ',');
}

void ReplaceAll(std::string& text, std::string_view from, char to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
        text.replace(at, from.size(), 1, to);
}

std::string InColumn(std::string_view id, std::size_t column) {
    const Table& table = TheTable();
    const auto row = table.rows.find(id);
    if (row == table.rows.end())
        return std::string(id);
    const std::string_view text = Cell(row->second, column);
    return std::string(text.empty() ? Cell(row->second, 0) : text);
}

std::string Plain(std::string text) {
    ReplaceAll(text, "(line)", '\n');
    // Cells are split at every comma, so a comma within a text has to be stored this way and
    // restored after the split.
    ReplaceAll(text, "(comma)", ',');
    return text;
}

// Column 0 is the first language, not the id, and also the answer for an unknown name.
std::size_t ColumnOf(std::string_view language) {
    const Table& table = TheTable();
    const auto found = std::ranges::find(table.languages, language);
    return found == table.languages.end() ? 0 : found - table.languages.begin();
}

} // namespace

void TextTable::Load() {
    const std::optional<std::string> csv = Resources::Text("Localization");
    if (!csv)
        throw std::runtime_error(Resources::FileOf("Localization", ".txt") + ": the texts are missing");
    LoadFrom(*csv);
}

void TextTable::LoadFrom(std::string_view csv) {
    Table& table = TheTable();
    table.rows.clear();
    table.languages.clear();
    // The views below are cut from this copy, so the caller's text need not outlive the call.
    table.csv = csv;

    std::string_view rest = table.csv;
    std::string_view header = TakeUntil(rest, '\n');
    // The first cell heads the ids and is no language.
    for (TakeUntil(header, ','); !header.empty();)
        table.languages.emplace_back(TakeUntil(header, ','));
    while (!rest.empty()) {
        std::string_view row = TakeUntil(rest, '\n');
        const std::string_view id = TakeUntil(row, ',');
        // When an id occurs twice, the later row wins.
        table.rows[id] = row;
    }
    // The column is found anew because the header may have changed, or the language may have been
    // chosen before any was loaded.
    SetLanguage(std::string(table.language));
}

void TextTable::SetLanguage(std::string_view name) {
    Table& table = TheTable();
    table.language = name;
    table.column = ColumnOf(name);
}

const std::string& TextTable::CurrentLanguage() {
    return TheTable().language;
}

const std::vector<std::string>& TextTable::Languages() {
    return TheTable().languages;
}

bool TextTable::Has(std::string_view id) {
    return TheTable().rows.contains(id);
}

std::string TextTable::Get(std::string_view id) {
    return InColumn(id, TheTable().column);
}

std::string TextTable::GetPlain(std::string_view id) {
    return Plain(Get(id));
}

std::string TextTable::GetPlain(std::string_view id, std::string_view language) {
    return Plain(InColumn(id, ColumnOf(language)));
}

} // namespace ruvenhall
