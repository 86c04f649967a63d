/*
 * Checks Util's texts for times and decimals, its shuffles and its files, and the conversion of
 * values to text by SafeTostring. Most tests use the engine fixture, which supplies the device
 * locale and the data folder that Util works with.
 */
#include "foundation/util.h"

#include "foundation/object_extension.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

namespace ruvenhall {
namespace {

using Utilities = EngineFixture;

TEST_F(Utilities, SecondsShowAsMinutesThatNeverWrap) {
    // Minutes grow past two digits instead of turning into hours: 6009 is 100 * 60 + 9. Negative
    // times show as zero.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {599, "09:59"}, {600, "10:00"}, {6009, "100:09"}, {-5, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Util::ParseSecond(seconds), text);
}

TEST_F(Utilities, OneDecimalRoundsHalvesAwayAndFollowsTheLocale) {
    // 6.35f lies slightly below 6.35 in binary and must still round up, while -0.01 must lose its
    // sign along with its digits.
    const std::pair<float, const char*> cases[] = {
        {3, "3.0"},       {12.34f, "12.3"}, {0.25f, "0.3"},    {6.35f, "6.4"},
        {-0.25f, "-0.3"}, {-0.01f, "0.0"},  {99.96f, "100.0"}, {1e10f, "10000000000.0"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Util::StrParse(value), text);

    for (const auto& [locale, text] : {std::pair{"de_DE", "12,3"}, {"es_MX", "12.3"}, {"ko_KR", "12.3"}}) {
        // The locale is handed over when the engine starts, hence a restart for each one.
        EngineOptions options = Options();
        options.locale = DeviceLocale::Parse(locale);
        Restart(options);
        EXPECT_EQ(Util::StrParse(12.34), text) << locale;
    }
}

TEST_F(Utilities, ShufflesAreFairAndEmptyTheirInput) {
    // The fixed seed keeps the counts below the same in every run.
    Util::staticRandom.Seed(1);
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i)
        ++orders[Util::RandCount(3)];
    EXPECT_EQ(orders.size(), 6U);
    for (const auto& [order, count] : orders) {
        EXPECT_THAT(order, testing::UnorderedElementsAre(0, 1, 2));
        // Three items have 6 orders, so 6000 shuffles give about 1000 each. The standard deviation
        // is about 29, which makes 100 a wide margin.
        EXPECT_NEAR(count, 1000, 100);
    }
    EXPECT_TRUE(Util::RandCount(-1).empty());

    std::vector<std::string> names{"a", "b"};
    EXPECT_THAT(Util::ShuffleList(names), testing::UnorderedElementsAre("a", "b"));
    EXPECT_TRUE(names.empty());
}

TEST_F(Utilities, FilesLieInTheDataFolder) {
    EXPECT_FALSE(Util::FileExists("Clause"));
    EXPECT_EQ(Util::FileToByteArray("Clause"), std::nullopt);
    // The empty list comes second: it must replace the longer file, and then read as a file
    // without bytes, not as a missing one.
    for (const std::vector<std::uint8_t>& bytes : {std::vector<std::uint8_t>{1}, {}}) {
        EXPECT_TRUE(Util::ByteArrayToFile("Clause", bytes));
        EXPECT_TRUE(Util::FileExists("Clause"));
        EXPECT_EQ(Util::FileToByteArray("Clause"), bytes);
    }
    EXPECT_TRUE(std::filesystem::exists(data.Path() + "/Clause"));
}

TEST(ObjectExtension, NothingIsTheEmptyText) {
    using ObjectExtension::SafeTostring;
    EXPECT_EQ(SafeTostring(nullptr) + SafeTostring(static_cast<const char*>(nullptr)) +
                  SafeTostring(std::optional<int>()),
              "");
    EXPECT_EQ(SafeTostring(std::optional(BigInteger(-12))) + SafeTostring("a") + SafeTostring(3), "-12a3");
}

} // namespace
} // namespace ruvenhall
