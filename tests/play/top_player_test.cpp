#include "constants/constant.h"
#include "foundation/db_records.h"
#include "play/play_fixture.h"

namespace ruvenhall {
namespace {

using TopPlayer = PlayFixture;

// Every amount is at its largest here: the squad's strength, the quests' pay, the revival's honor and the
// save must all stay inside the range of the big numbers.
TEST_F(TopPlayer, PlaysRevivesAndSavesAtTheLastStage) {
    SamplePlayers::Top();
    Player().m_AdFree = true;
    const BigInteger honor = Player().m_Honor_New;
    const int revivals = Player().m_RevivalCount;
    Play(R"(
        wait 60
        tap "Quest Sprite"
        wait 5
        tap "Soldier Sprite"
        wait 5
        tap "Revival Sprite"
        wait 0.5
        tap "Revival Start Sprite"
        until "Player Info Panel" 6
        wait 1
        expect "Revival Count Label" "Revivals : 129"
        tap "Player Info Panel/Esc Sprite"
        wait 60
    )");
    EXPECT_EQ(Player().m_RevivalCount, revivals + 1);
    EXPECT_GT(Player().m_Honor_New, honor);
    EXPECT_EQ(Player().LastHighStage, Constant::Max_LimitLevel);
    EXPECT_GT(Player().m_Stage, 1);
    EXPECT_GE(Player().m_Gold, 0);
    for (const auto& attribute : Player().Attribute)
        EXPECT_EQ(attribute->Level, attribute->DB->MaxLevel);
}

} // namespace
} // namespace ruvenhall
