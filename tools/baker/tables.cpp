/*
 * Turns CSV tables into enciphered text resources. A table is passed on as it stands, except for
 * the curves file: its points are read into four curves, filled in level by level and written out
 * as three tables, which are then enciphered like the others. A fault in a point is raised as
 * std::invalid_argument and gains its file and line in ReadCurves.
 */
#include "baker/tables.h"

#include "constants/constant.h"
#include "foundation/cryptography.h"
#include "foundation/csv_reader.h"
#include "foundation/string_tools.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace ruvenhall::baker {
namespace {

constexpr std::string_view CurvesFile = "LevelCurves.csv";
/// The game reads the stat multiplier as a decimal number below this level.
constexpr std::size_t FirstWholeStatLevel = 100;

/// A curve's value at every level, from level 1. The values outgrow a double.
using Curve = std::vector<long double>;
using Curves = std::map<std::string, Curve, std::less<>>;

// An empty text parses as 0 and fails the range check. The range is tested in the negative so that
// NaN, which fails every comparison, is refused too.
long double ParseValue(const std::string& text) {
    char* end = nullptr;
    const long double value = std::strtold(text.c_str(), &end);
    if (*end != '\0' || !(value >= 0.01L && value <= 1E+410L))
        throw std::invalid_argument(fmt::format("\"{}\" is not a value from 0.01 to 1E+410.", text));
    return value;
}

/// Continues the curve from its last value up to `value` at `level`.
void Extend(Curve& curve, int level, long double value, std::string_view shape) {
    // The value for a level lies at index level - 1, so the size of the curve is also the last
    // level it holds.
    const auto from = static_cast<int>(curve.size());
    if (from == 0 && level != 1)
        throw std::invalid_argument("A curve begins at level 1.");
    if (level <= from || level > Constant::Max_LimitLevel)
        throw std::invalid_argument(
            fmt::format("The level must be from {} to {}.", from + 1, Constant::Max_LimitLevel));
    // The first point has nothing to be joined to, so its shape is not looked at.
    if (from > 0 && shape != "Exponential" && shape != "Linear" && shape != "Power")
        throw std::invalid_argument("The shape must be Exponential, Linear or Power.");

    for (int at = from + 1; at < level; ++at) {
        const long double start = curve[from - 1];
        // From 100 at level 1 to 400 at level 3, level 2 becomes 250 when Linear, 200 when
        // Exponential and about 240 when Power. Power measures the way between the points in
        // logarithms of the level, the others in levels. The factor 1.0L keeps the divisions from
        // being done in integers.
        const long double share = shape == "Power"
                                      ? std::log(1.0L * at / from) / std::log(1.0L * level / from)
                                      : 1.0L * (at - from) / (level - from);
        curve.push_back(shape == "Linear" ? std::lerp(start, value, share)
                                          : start * std::pow(value / start, share));
    }
    // The given value is stored itself, so rounding in the steps before it does not shift the
    // point.
    curve.push_back(value);
}

Curves ReadCurves(std::string_view text, std::string_view file) {
    // All four curves exist from the start, so a name that is not found is a fault. Points of
    // different curves may be mixed, but within one curve the levels must rise.
    Curves curves{{"Stat", {}}, {"Price", {}}, {"Item", {}}, {"Attribute", {}}};
    int lineNumber = 0;
    for (const std::string_view line : CsvReader::SplitLines(text)) {
        ++lineNumber;
        if (Strings::Trim(line).empty() || line.starts_with('#') || line.starts_with("Curve,"))
            continue;
        try {
            const auto cells = CsvReader::SplitCells(line);
            const auto curve = curves.find(cells[0]);
            if (cells.size() != 4 || curve == curves.end())
                throw std::invalid_argument(
                    "A point is Stat, Price, Item or Attribute, a level, a value and a shape.");
            Extend(curve->second, Strings::ParseInt(cells[1]), ParseValue(std::string(cells[2])), cells[3]);
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file, lineNumber, error.what()));
        }
    }
    // LevelTable reads Price at every index of Stat, so both must reach the top level; Extend lets
    // neither go past it. The other two need only one value.
    for (const auto& [name, curve] : curves) {
        const int needed = name == "Stat" || name == "Price" ? Constant::Max_LimitLevel : 1;
        if (std::ssize(curve) < needed)
            throw std::runtime_error(
                fmt::format("{}:{}: The curve {} must reach level {}.", file, lineNumber, name, needed));
    }
    return curves;
}

// Rounds to a whole number below 1E+9 and writes five decimals and an exponent from there on:
// 1234567890 becomes "1.23457E+09".
std::string WholeCell(long double value) {
    return value < 1E+9L ? std::to_string(std::llround(value)) : fmt::format("{:.5E}", value);
}

// The level tables end without a line break, since the game would take an empty last line for a row.

std::string LevelTable(const Curve& price, const Curve& stat) {
    std::string text = "Price,Inc";
    for (std::size_t i = 0; i < stat.size(); ++i) {
        // Index 98 is level 99 and keeps two decimals; index 99 is level 100 and is whole.
        const bool whole = i + 1 >= FirstWholeStatLevel;
        text += fmt::format("\n{},{}", WholeCell(price[i]),
                            whole ? WholeCell(stat[i]) : fmt::format("{:.2f}", stat[i]));
    }
    return text;
}

std::string ValueTable(const Curve& curve) {
    std::string text = "Inc";
    for (const long double value : curve)
        text += '\n' + WholeCell(value);
    return text;
}

Outputs Encipher(const std::map<std::string, std::string>& tables) {
    Outputs outputs;
    for (const auto& [file, text] : tables) {
        std::optional<std::string> cipher = Cryptography::EncryptAES256(text);
        if (!cipher)
            throw std::runtime_error(file + " cannot be enciphered.");
        outputs[CsvReader::ResourceName(file) + ".txt"] = std::move(*cipher);
    }
    return outputs;
}

} // namespace

std::map<std::string, std::string> LevelTables(std::string_view curves, std::string_view file) {
    const Curves read = ReadCurves(curves, file);
    return {{"Level.csv", LevelTable(read.at("Price"), read.at("Stat"))},
            {"LevelItem.csv", ValueTable(read.at("Item"))},
            {"LevelAttribute.csv", ValueTable(read.at("Attribute"))}};
}

void PlanTables(Plan& plan) {
    for (const fs::path& file : FilesUnder(plan.content / "tables", ".csv")) {
        const std::string text = ReadSource(file);
        const auto bake = [file, text] {
            if (file.filename() == CurvesFile)
                return Encipher(LevelTables(text, file.string()));
            return Encipher({{file.filename().string(), text}});
        };
        // The result depends on the key as well as on the text, so both are part of the inputs.
        plan.jobs.push_back(
            {.name = file.string(), .inputs = std::string(Cryptography::KEY) + text, .run = bake});
    }
}

} // namespace ruvenhall::baker
