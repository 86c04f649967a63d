#pragma once

#include <map>
#include <string>
#include <string_view>

#include "baker/plan.h"

namespace ruvenhall::baker {

/// The sources of the texts, by the name of their language: "US" for texts/US.txt.
using TextSources = std::map<std::string, std::string>;

/// The text table as the game reads it: a header, then a row for every English id, English first. A text that
/// a language lacks leaves its cell empty. Throws "file:line: reason" for a malformed line, an id given
/// twice, and a translation of an unknown id or with other placeholders than the English.
std::string MergeTexts(const TextSources& sources);

/// A nickname filter as the game reads it, with "\r\n" after each word. The game compares letter case, so a
/// word in Latin letters is also listed with a capital and in capitals.
std::string ExpandFilter(std::string_view source);

/// Bakes texts/*.txt into Localization.txt, and texts/filters/ to the baked root.
void PlanTexts(Plan& plan);

} // namespace ruvenhall::baker
