/*
 * Checks the text that sums up a cloud save before it is loaded. SaveWith builds a small save in
 * memory with the flatbuffers builder, and the tests compare CloudSummary's coloured lines for it,
 * or the lack of a result when the bytes are no save.
 */
#include "ui/online/cloud_summary.h"

#include "foundation/save_buffer.h"
#include "support/player_fixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>
#include <string>

namespace ruvenhall {
namespace {

class CloudSummaryTest : public PlayerFixture {
protected:
    /// A save of team level 7 with 20 honor and 5 soul stones. A carat text that is absent makes it a save
    /// from before the amounts were texts, which holds only the 32-bit 300.
    static std::vector<std::uint8_t> SaveWith(const std::optional<std::string>& carat) {
        flatbuffers::FlatBufferBuilder builder;
        // The texts must be made before the root table is begun, since flatbuffers does not allow
        // a string to be built inside an open table.
        const auto caratText = carat ? builder.CreateString(*carat) : 0;
        const auto honorText = builder.CreateString("20");
        const auto soulStoneText = builder.CreateString("5");
        Common::Flat_All_DataBuilder root(builder);
        root.add_SoldierTeamLevel(7);
        // The old number is written into every save, so a summary that shows 1500 also proves that
        // the text takes precedence.
        root.add_Carat(300);
        if (carat)
            root.add_Carat_New(caratText);
        root.add_Honor_New(honorText);
        root.add_SoulStone_New(soulStoneText);
        builder.Finish(root.Finish());
        // Copies the bytes, because the builder frees its buffer on return.
        return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
    }
};

TEST_F(CloudSummaryTest, HasFourColouredLinesAndNothingForADamagedSave) {
    EXPECT_EQ(CloudSummary(SaveWith("1500")),
              fmt::format("[FFFA81]{}: 7\n[35B5FF]{}: 1500\n[FF1F1F]{}: 20\n[76ff60]{}: 5\n",
                          DBMgr::GetText("1000000121"), DBMgr::GetText("1000000203"),
                          DBMgr::GetText("1000000202"), DBMgr::GetText("1000000956")));

    const std::string damaged = "This is no save at all.";
    EXPECT_EQ(CloudSummary({reinterpret_cast<const std::uint8_t*>(damaged.data()), damaged.size()}),
              std::nullopt);
}

TEST_F(CloudSummaryTest, AnAmountShowsAsStoredUpToTheLimitAndShortAboveIt) {
    // Above 1,000,000,000 the amount is cut to one decimal, not rounded, with a letter for each
    // power of a thousand: a is 10^3, c is 10^9, f is 10^18. So 12,345,678,901 gives 12.3c, and
    // 2500c, being 2.5 * 10^12, gives 2.5d.
    const std::pair<std::optional<std::string>, const char*> cases[]{
        {std::nullopt, "300"},
        {"1000000000", "1000000000"},
        {"1000000001", "1c"},
        {"12345678901", "12.3c"},
        {"123456789012345678901", "123.4f"},
        // A short text is read back as the amount it stands for.
        {"8.5a", "8.5a"},
        {"2500c", "2.5d"},
    };
    for (const auto& [stored, shown] : cases) {
        const std::optional<std::string> summary = CloudSummary(SaveWith(stored));
        // Stops here when there is no summary, since the next line dereferences it.
        ASSERT_TRUE(summary);
        EXPECT_THAT(*summary,
                    testing::HasSubstr(fmt::format("[35B5FF]{}: {}\n", DBMgr::GetText("1000000203"), shown)))
            << stored.value_or("(absent)");
    }
}

} // namespace
} // namespace ruvenhall
