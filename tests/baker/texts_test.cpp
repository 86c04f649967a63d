/*
 * Checks the merging of per-language text sources into one table with a row for each id, the
 * errors that faulty sources raise, and the expansion of a word filter. The sources are given in
 * memory, and the ids of US are those that another language's ids are held against.
 */
#include "baker/texts.h"

#include <gmock/gmock.h>

namespace ruvenhall::baker {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Texts, MergeIntoOneRowAnIdWithEnglishFirst) {
    const std::string table = MergeTexts(
        {{"US", "# A note\r\n\r\n7 2-3 = One, two\\nx = {0}\r\n9 = \" left\""}, {"JA", "3 = 三{0}\n"}});

    const std::string header = table.substr(0, table.find('\n') + 1);
    EXPECT_THAT(header, StartsWith("Key,US,KR,JA,FR,"));
    EXPECT_EQ(std::ranges::count(header, ','), 25);
    // Commas and line breaks separate the table's cells and rows, so those inside a text come out
    // as words.
    const std::string shared = "One(comma) two(line)x = {0}";
    // A row needs 25 commas: one after the key, two up to JA, and these 22.
    const std::string rest = std::string(22, ',') + "\n";
    EXPECT_EQ(table, header + "2," + shared + ",," + rest + "3," + shared + ",,三{0}" + rest + "7," + shared +
                         ",," + rest + "9, left,," + rest);
}

TEST(Texts, AFaultNamesItsFileAndLine) {
    const std::pair<TextSources, const char*> cases[] = {
        {{{"US", "1 = a\nno sign"}}, "US.txt:2: expected"},
        {{{"US", "= a"}}, "US.txt:1: expected"},
        {{{"US", "1 ="}}, "US.txt:1: expected"},
        {{{"US", "1x = a"}}, "US.txt:1: \"1x\" is no text id"},
        {{{"US", "5-3 = a"}}, "US.txt:1: \"5-3\" is no run"},
        {{{"US", "1-1000000001 = a"}}, "is no run"},
        {{{"US", "1-3 = a\n\n2 = b"}}, "US.txt:3: 2 already has a text"},
        {{{"US", "1 = a"}, {"DE", "2 = b"}}, "DE.txt:1: 2 is not in US.txt"},
        {{{"US", "1 = +{0}%"}, {"DE", "1 = +0%"}}, "DE.txt:1: 1 must have {0}"},
        {{{"US", "1 = a"}, {"XX", "1 = b"}}, "XX.txt:1: the game has no such language"},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { MergeTexts(test.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(test.second)));
}

TEST(Texts, AFilterListsTheUsualSpellingsOfALatinWord) {
    // The Korean word has no case and so comes out once; the empty line adds nothing.
    EXPECT_EQ(ExpandFilter("darn\n\n바보\n"), "darn\r\nDarn\r\nDARN\r\n바보\r\n");
}

} // namespace
} // namespace ruvenhall::baker
