/*
 * Checks how table text is cut into lines and cells, how a cell is cleaned, and how a table is
 * found and deciphered. The splitting is compared with two regular expressions that define the
 * dialect, over every short text made of the characters that matter, so no odd combination of
 * breaks or quotes is missed.
 */
#include "foundation/csv_reader.h"

#include "foundation/cryptography.h"
#include "support/engine_fixture.h"

#include <regex>

namespace ruvenhall {
namespace {

/// The dialect as two patterns, which the hand-written scanning must match.
const std::regex m_SplitReplace(R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re");
// The two-character breaks come first in the pattern; otherwise "\r\n" would count as two breaks
// with an empty line between them.
const std::regex m_LineSplitReplace(R"(\r\n|\n\r|\n|\r)");

// Empty pieces are kept, and a text without a match gives one piece. The views point into `text`,
// which must outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, const std::regex& pattern) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::cregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        pieces.push_back(text.substr(start, match->position() - start));
        start = match->position() + match->length();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

/// Every text of up to seven of these characters.
std::vector<std::string> AllTextsOf(std::string_view characters) {
    // The list is its own queue: each text is extended by each character until the first of length
    // seven is reached. Three characters give 1 + 3 + 9 + … + 2187 = 3280 texts.
    std::vector<std::string> texts{""};
    for (std::size_t i = 0; texts[i].size() < 7; ++i)
        for (const char character : characters)
            texts.push_back(texts[i] + character);
    return texts;
}

TEST(CsvDialect, SplitsAsItsPatternsDo) {
    for (const std::string& text : AllTextsOf("a\r\n"))
        ASSERT_EQ(CsvReader::SplitLines(text), SplitAt(text, m_LineSplitReplace));
    for (const std::string& line : AllTextsOf("a,\""))
        ASSERT_EQ(CsvReader::SplitCells(line), SplitAt(line, m_SplitReplace));
}

TEST(CsvDialect, CleansOuterQuotesAndThenBackslashes) {
    EXPECT_EQ(CsvReader::CleanCell(R"(""a,"b\c"")"), R"(a,"bc)");
    // The backslash shields the first quote and the space the last one. Were backslashes removed
    // first, the leading quote would be lost.
    EXPECT_EQ(CsvReader::CleanCell(R"(\"a" )"), R"("a" )");
    EXPECT_EQ(CsvReader::CleanCell(R"(""")"), "");
}

using TableResource = EngineFixture;

TEST_F(TableResource, IsFoundByTheFileNameAndDeciphered) {
    content.Write("DataBase/Quest.txt", Cryptography::EncryptAES256("Index\n1").value() + "\r\n");
    content.Write("DataBase/Box.txt", "Index\n1");
    UseOwnContent();

    // The name counts up to its first dot, and the line break after the cipher text does no harm.
    // A table that is not enciphered gives nothing, while a missing one and a name without a dot
    // throw.
    EXPECT_EQ(CsvReader::Read("Quest.old.csv"), "Index\n1");
    EXPECT_EQ(CsvReader::Read("Box.csv"), std::nullopt);
    EXPECT_THROW(CsvReader::Read("Item.csv"), std::runtime_error);
    EXPECT_THROW(CsvReader::Read("Quest"), std::invalid_argument);
}

} // namespace
} // namespace ruvenhall
