/*
 * Turns a short list of curve points into full level tables, and checks the values between the
 * points, the way numbers are written and the faults that are reported. The complete list has to
 * cover four curves, so the two long ones are shared by the tests.
 */
#include "baker/tables.h"

#include "foundation/csv_reader.h"

#include <gmock/gmock.h>

namespace ruvenhall::baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Stat and Price must reach level 27000. The value 1E+400 is beyond the range of a double, so the
// curve cannot be worked out in plain doubles.
const std::string LongCurves =
    "Stat,1,1,\nStat,101,101,Linear\nStat,27000,1E+400,Exponential\n"
    "Price,1,10,\nPrice,27000,10,Linear\n";

TEST(LevelCurves, FillInTheLevelsBetweenThePoints) {
    const auto tables = LevelTables("# A note\nCurve,Level,Value,Shape\n\n" + LongCurves +
                                        "Item,1,10,\nItem,3,30,Linear\nItem,5,3E+17,Exponential\n"
                                        "Attribute,1,1,\nAttribute,4,16,Power\n",
                                    "curves");
    // The exponential step multiplies evenly: halfway from 30 to 3E+17 is the root of 9E+18, which
    // is 3E+09. The power curve from 1 to 16 over levels 1 to 4 has the exponent 2, hence 4 and 9.
    EXPECT_THAT(CsvReader::SplitLines(tables.at("LevelItem.csv")),
                ElementsAre("Inc", "10", "20", "30", "3.00000E+09", "3.00000E+17"));
    EXPECT_THAT(CsvReader::SplitLines(tables.at("LevelAttribute.csv")),
                ElementsAre("Inc", "1", "4", "9", "16"));

    const auto levels = CsvReader::SplitLines(tables.at("Level.csv"));
    // The header takes index 0, so an index equals its level, and 27,000 levels make 27,001 lines.
    ASSERT_EQ(levels.size(), 27'001U);
    EXPECT_EQ(levels[99], "10,99.00");
    EXPECT_EQ(levels[100], "10,100");
    EXPECT_EQ(levels.back(), "10,1.00000E+400");
}

TEST(LevelCurves, AFaultNamesItsLine) {
    // The cases with a line number are faults in one row: an unknown curve, a missing field, a
    // first level other than 1, a value that is zero or no number, a repeated level, an unknown
    // shape. The last two concern a whole curve, so they name the curve or the level instead.
    const std::pair<std::string, const char*> cases[] = {
        {"Gold,1,1,", "curves:1:"},
        {"Item,1,1", "curves:1:"},
        {"Item,2,1,Linear", "curves:1:"},
        {"Item,1,0,", "curves:1:"},
        {"Item,1,ten,", "curves:1:"},
        {"Item,1,1,\nItem,1,2,Linear", "curves:2:"},
        {"Item,1,1,\nItem,9,2,Steep", "curves:2:"},
        {LongCurves + "Item,1,1,", "Attribute must reach level 1"},
        {"Stat,1,1,\nPrice,1,1,\nItem,1,1,\nAttribute,1,1,", "must reach level 27000"}};
    for (const auto& bad : cases)
        EXPECT_THAT([&] { LevelTables(bad.first, "curves"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
}

} // namespace
} // namespace ruvenhall::baker
