#include "play/play_fixture.h"

namespace ruvenhall {
namespace {

using CheatTest = PlayFixture;

TEST_F(CheatTest, NoButtonCheatsAndOnlyTheBackKeyCloses) {
    const BigInteger carat = Player().m_Carat_New;
    const BigInteger honor = Player().m_Honor_New;
    Play(R"(
        tap "Cheat Sprite"
        wait 0.5
        tap "Cheat Cash"
        tap "Cheat Honor"
        tap "Cheat StageP100"
        tap "Cheat Panel/Esc Sprite"
        wait 0.5
        until "Cheat Panel" 0
        key back
        # The backdrop would take this touch.
        tap "Cheat Sprite"
    )");
    EXPECT_EQ(Player().m_Carat_New, carat);
    EXPECT_EQ(Player().m_Honor_New, honor);
    EXPECT_EQ(Player().m_Stage, 1);
}

} // namespace

} // namespace ruvenhall
