#pragma once

#include "baker/plan.h"

#include <map>
#include <string>
#include <string_view>

namespace ruvenhall::baker {

/// Enciphers every table of tables/ into DataBase/, and the level tables that tables/LevelCurves.csv shapes.
void PlanTables(Plan& plan);

/// The plain texts of "Level.csv", "LevelItem.csv" and "LevelAttribute.csv", by those names. A fault in
/// `curves` throws "file:line: reason".
std::map<std::string, std::string> LevelTables(std::string_view curves, std::string_view file);

} // namespace ruvenhall::baker
