/*
 * Checks the JSON of the support requests and replies as exact text in one direction and as
 * tolerant reading in the other.
 */
#include "protocol/support_records.h"

#include <gtest/gtest.h>

namespace ruvenhall {
namespace {

TEST(SupportRecords, AreWrittenInFieldOrderWithoutWhitespace) {
    EXPECT_EQ(WriteSupportRecord(RequestCsNameCreate{"app"}), R"({"packageName":"app"})");
    EXPECT_EQ(WriteSupportRecord(RequestCsReward{"app", "a\"b"}), R"({"packageName":"app","csName":"a\"b"})");
    // The result code belongs to the part that replies share, and it is written ahead of the
    // reply's own members.
    EXPECT_EQ(WriteSupportRecord(ResponseCsNameCreate{{0}, "id"}), R"({"result":0,"csName":"id"})");
    EXPECT_EQ(WriteSupportRecord(ResponseCsReward{{3}, {{"t", 7}}}),
              R"({"result":3,"rewards":[{"type":"t","value":7}]})");
}

TEST(SupportRecords, AbsentMembersKeepTheirDefaultsAndWrongOnesSpoilTheRecord) {
    // The order of members does not matter, x is ignored, null counts as absent, and an empty
    // object becomes a reward with default values.
    const auto sparse =
        ReadSupportRecord<ResponseCsReward>(R"({"x":1,"rewards":[{"value":401,"type":null},{}]})");
    ASSERT_TRUE(sparse);
    EXPECT_EQ(WriteSupportRecord(*sparse),
              R"({"result":0,"rewards":[{"type":"","value":401},{"type":"","value":0}]})");

    // 4294967296 is one more than 32 bits can hold. A single wrong member, even inside the list,
    // rejects the record as a whole.
    for (const char* broken : {"", "<html>", "[]", R"({"result":"0"})", R"({"result":4294967296})",
                               R"({"rewards":{}})", R"({"rewards":[7]})"})
        EXPECT_FALSE(ReadSupportRecord<ResponseCsReward>(broken)) << broken;
}

} // namespace
} // namespace ruvenhall
