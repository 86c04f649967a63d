#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The texts of every language by id: a header of language names, then one row an id, without quoting.
namespace ruvenhall::TextTable {

/// Reads the resource "Localization"; a missing one is an error. The current language stays.
void Load();
void LoadFrom(std::string_view csv);

/// Chooses the column by its name, before or after loading. An unknown name leaves only the first column.
void SetLanguage(std::string_view name);
const std::string& CurrentLanguage();
const std::vector<std::string>& Languages();

bool Has(std::string_view id);
/// The cell as it is stored; the first language's when it is empty, and the id itself when there is no such
/// row.
std::string Get(std::string_view id);
/// The same with "(line)" and "(comma)" turned into what they stand for.
std::string GetPlain(std::string_view id);
/// The same in the named language, whichever is current; an unknown name gives the first language.
std::string GetPlain(std::string_view id, std::string_view language);

} // namespace ruvenhall::TextTable
