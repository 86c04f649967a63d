#include "play/play_fixture.h"

namespace ruvenhall {
namespace {

using testing::ElementsAre;

using MainScreenTest = PlayFixture;

TEST_F(MainScreenTest, TheTopBarKeepsEveryDigitUpToABillionExceptOfGold) {
    Player().m_Gold = 25'400'000;
    Player().m_Honor_New = 1'000'000'000;
    Player().m_Carat_New = 1'000'000'001;
    EXPECT_THAT(Play(R"(
        print "Goods Group/Gold Label"
        print "Goods Group/Honor Label"
        print "Goods Group/Carat Label"
    )"),
                ElementsAre("25.4b", "1000000000", "1c"));
}

} // namespace
} // namespace ruvenhall
