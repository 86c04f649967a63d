/*
 * Taps every listed cheat button in one script and checks that the player's state is the same
 * before and after. The script also checks which input closes the panel.
 */
#include "play/play_fixture.h"

#include <fmt/core.h>

namespace ruvenhall {
namespace {

using CheatTest = PlayFixture;

TEST_F(CheatTest, NoButtonCheatsAndOnlyTheBackKeyCloses) {
    // The tuple holds copies, so later changes to the player can't reach the snapshot. Items,
    // soldiers and boxes are compared by number only; a change inside an existing entry would not
    // show.
    const auto state = [] {
        const PlayerMgr& player = Player();
        return std::tuple(player.m_Carat_New.ToString(), player.m_Honor_New.ToString(),
                          player.m_SoulStone_New.ToString(), player.m_Stage, player.Item.size(),
                          player.Soldier.size(), player.Box.size(), player.m_AdFree, player.RankingNickname);
    };
    // A name has to be there for its loss to show in the comparison.
    Player().RankingNickname = "Ash";
    const auto before = state();

    std::string script = "tap 'Cheat Sprite'\nwait 0.5\n";
    for (const char* button : {"Cheat Gold",
                               "Cheat Gold2",
                               "Cheat Honor",
                               "Cheat Cash",
                               "Cheat SoulStone",
                               "Cheat Speed1",
                               "Cheat Speed5",
                               "Cheat Speed10",
                               "Cheat Speed15",
                               "Cheat Speed20",
                               "Cheat StageP100",
                               "Cheat StageM100",
                               "Cheat Item",
                               "Cheat Item2",
                               "MoveItem",
                               "Cheat Soldier",
                               "AddBox",
                               "Cheat AttributeAll",
                               "Cheat AttributeZero",
                               "AchievementAll",
                               "RemovePackage",
                               "ResetRank"})
        script += fmt::format("tap '{}'\n", button);
    // After the tap on the panel's own Esc Sprite, the zero-second until requires the panel to be
    // still open; only then does the back key close it.
    Play(script + R"(
        tap "Cheat Panel/Esc Sprite"
        wait 0.5
        until "Cheat Panel" 0
        key back
        # The backdrop would take this touch.
        tap "Cheat Sprite"
    )");
    EXPECT_EQ(state(), before);
}

} // namespace

} // namespace ruvenhall
