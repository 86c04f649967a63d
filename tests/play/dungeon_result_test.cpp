/*
 * Fights dungeons from the tab to the result panel and compares the prize shown with what the
 * player gains and the entry spent. Fight runs the whole trip and returns the caption, while squad
 * levels set beforehand decide whether the fight is won.
 */
#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "play/play_fixture.h"

#include <fmt/format.h>

namespace ruvenhall {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class DungeonResultTest : public PlayFixture {
protected:
    /// Fights the dungeon of that row to `outcome`, and goes back to the stages. Returns the prize's caption.
    std::string Fight(int row, std::string_view outcome) {
        // The row picks the open button and the outcome names the sprite to wait for, so a fight
        // that ends the other way fails there. Opening the quest tab at the end shows that the
        // stages are back.
        return Play(fmt::format(R"(
            tap "Bottom UI Group/Dungeon Sprite"
            wait 2
            tap "Open Sprite@{}"
            until "Ad Close" 3
            tap "Ad Close"
            until "{}" 300
            wait 0.5
            print "Type Dungeon Reward Panel/Reward Label"
            tap "Yes Sprite"
            until "Stage Sprite" 3
            wait 2
            tap "Quest Sprite"
            until "Quest Group/Title Label" 1
        )",
                                row, outcome))
            .at(0);
    }
    static void SetSquadLevel(int level) {
        for (const auto& soldier : Player().Soldier)
            soldier->Level = level;
    }
};

TEST_F(DungeonResultTest, AWinPaysWhatItShowsAndSpendsAnEntry) {
    const struct {
        int row;
        // A pointer to the balance lets one loop check honor for row 2 and carat for row 3.
        BigInteger SavedState::*balance;
    } cases[] = {{2, &SavedState::m_Honor_New}, {3, &SavedState::m_Carat_New}};
    for (const auto& [row, balance] : cases) {
        const DBDungeon& dungeon = *DBMgr::Get<DBDungeon>(row);
        SetSquadLevel(200);
        Player().*balance = 0;
        // Clears the entry spent by the previous round, so the time measured below is that of one
        // entry.
        Player().m_LastDungeonTime = {};
        const int shown = std::stoi(Fight(row, "Win Sprite"));
        // The lowest prize is one above RewardMinValue, while RewardMaxValue itself can be paid.
        EXPECT_THAT(shown, AllOf(Ge(dungeon.RewardMinValue + 1), Le(dungeon.RewardMaxValue)));
        EXPECT_EQ(Player().*balance, shown);
        EXPECT_NEAR((Player().m_LastDungeonTime - DateTime::Now()).TotalSeconds(),
                    Constant::DungeonEnterTimeSec, 15);
    }
    const auto isDailyDungeonGoal = [](const auto& goal) {
        return goal->DB->Type == AchievementType::EnterDungeon &&
               goal->DB->SubType == AchievementSubType::Daily;
    };
    // Both wins count towards the same daily goal.
    EXPECT_EQ((*std::ranges::find_if(Player().Achievement, isDailyDungeonGoal))->Condition, 2);
}

TEST_F(DungeonResultTest, TheFireDungeonPaysAnItem) {
    SetSquadLevel(200);
    const std::string shown = Fight(4, "Win Sprite");
    ASSERT_FALSE(Player().Item.empty());
    EXPECT_THAT(shown,
                testing::EndsWith(DBMgr::GetText(ContentsIndex::Item, Player().Item.back()->DB->Index)));
}

TEST_F(DungeonResultTest, ALossPaysAndSpendsNothing) {
    // One soldier at level 30 is weak enough to lose.
    Player().Soldier.resize(1);
    SetSquadLevel(30);
    const BigInteger carat = Player().m_Carat_New;
    const DateTime entries = Player().m_LastDungeonTime;
    Fight(3, "Lose Sprite");
    EXPECT_EQ(Player().m_Carat_New, carat);
    EXPECT_EQ(Player().m_LastDungeonTime, entries);
}

} // namespace
} // namespace ruvenhall
