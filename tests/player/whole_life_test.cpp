/*
 * Plays one continuous career, from the first clock step through quests, draws, nights away and
 * revival, then restarts and compares the loaded player with the saved one. Each stage pays for
 * the next, so the order of the steps matters. The checks are mostly comparisons with a value
 * taken just before, because the game's own tables decide the amounts.
 */
#include "support/player_fixture.h"

namespace ruvenhall {
namespace {

/// Plays on the game's own tables, with no port connected.
using WholeLife = PlayerFixture;

TEST_F(WholeLife, IsPlayedWithoutAScreenAndLoadsAsItWasSaved) {
    using enum GoodsType;
    // A new player's first step of the clock is also the first day's reset.
    player.SetGameTime(0.016);
    EXPECT_EQ(player.m_InitializeTime, player.GameTime);
    const DateTime firstDay = player.GameTime.Date();
    player.TutorialProgress(TutorialType::Tuto_13);
    FinishTutorial();

    // The price of opening and of automating is taken in one payment before either happens.
    // StartRun sets the quest going, which gives the nights below something to earn.
    for (int i = 0; i < 2; ++i) {
        QuestCellData& quest = *player.Quest[i];
        ASSERT_TRUE(player.SetGold(Gold, SpendType::Minus, quest.CalcOpenGold() + quest.DB->AutoGold));
        player.OpenQuest(quest);
        quest.Auto = 1;
        quest.StartRun();
    }
    EXPECT_EQ(player.m_LastOpenQuestIndex, player.Quest[1]->DB->Index);

    SoldierCellData& hero = *player.Soldier[0];
    const BigInteger firstAttack = hero.Status().Attack;
    // The loop ends when SetGold refuses to go below the price. The price is worked out again on
    // every pass, since it follows the level just reached, and ranks start at 1 while the price
    // list starts at 0.
    const auto levelUpWhileGoldLasts = [&] {
        const auto price = [&] { return DBMgr::Get<DBLevel>(hero.Level)->Price()[hero.DB->Rank - 1]; };
        for (; player.SetGold(Gold, SpendType::Minus, hero.CalcLevelUpPrice(price())); ++hero.Level)
            player.UpdateAchievement(AchievementType::SoldierLevel, 1);
    };
    levelUpWhileGoldLasts();
    player.SoldierEnchant(player.Soldier[0]);
    ASSERT_TRUE(player.UpgradeAttribute(AttributeOf(SkillType::Increase_Attack_All)));
    EXPECT_GT(hero.Status().Attack, firstAttack);

    player.RewardSoldierGacha(3, 500);
    player.RewardItemGacha(301, 250);
    EXPECT_EQ(player.m_SoulStone_New, 60);
    ASSERT_TRUE(player.SoldierBuyListChange(true));
    EXPECT_EQ(player.m_SoldierChangeTime, player.GameTime.AddMinutes(30));
    for (; player.m_Stage < 12; ++player.m_Stage)
        player.RewardStage();

    for (int night = 0; night < 2; ++night) {
        // The logout has to be noted before the clock jumps ten hours, or there would be no
        // absence to settle. ChangeTime then brings the player to the new time, and IdleAction
        // pays for the gap.
        player.LogoutTime = DateTime::Now();
        engine->SetClock(Device::Now() + std::chrono::hours(10));
        player.ChangeTime();
        const BigInteger gold = player.m_Gold;
        player.IdleAction();
        EXPECT_GT(player.m_Gold, gold);
        player.SetGameTime(0.016);
        levelUpWhileGoldLasts();
    }
    EXPECT_GT(player.GameTime.Date(), firstDay);
    EXPECT_EQ(player.m_InitializeTime.Date(), player.GameTime.Date());
    ASSERT_GE(player.m_Stage, Constant::RevivalStage);
    // Guarantees a first box to keep and at least one more to open, so the range below is valid
    // and not empty.
    ASSERT_GE(player.Box.size(), 2U);
    player.RewardBoxAll({player.Box.begin() + 1, player.Box.end()});
    EXPECT_EQ(player.Box.size(), 1U);

    const BigInteger carat = player.m_Carat_New;
    for (const auto& achievement : player.Achievement)
        player.RewardAchievement(achievement, achievement->DB->SubType);
    EXPECT_GT(player.m_Carat_New, carat);

    // Worked out beforehand, because Revival puts the stage and the hero's level back to 1.
    const BigInteger honor = player.m_Honor_New + player.RevivalHonorWithBonus();
    player.Revival();
    player.SetAtkUpSkill();
    EXPECT_EQ(std::tuple(player.m_Honor_New, player.m_Stage, hero.Level), std::tuple(honor, 1, 1));
    const BigInteger attack = hero.Status().Attack;
    const auto saved = player.AllSaveBytes(true);

    // From here on player and hero refer to discarded objects, so the rest uses the new instance
    // and the values copied above. The tables have to be loaded again before the player is.
    DiscardSingletons();
    DBMgr::Instance().Initialize();
    DBMgr::Instance().LoadDataBase();
    PlayerMgr& restarted = PlayerMgr::Instance();
    restarted.Initialize();
    ASSERT_FALSE(restarted.CreateDefaultData());
    restarted.AllLoad(Util::FileToByteArray("UserData").value(), false);
    // Equal bytes cover the whole saved state at once; the two checks after it show that the
    // loaded values also work in calculations.
    EXPECT_EQ(restarted.AllSaveBytes(false), saved);
    EXPECT_EQ(restarted.m_Honor_New, honor);
    EXPECT_EQ(restarted.Soldier[0]->Status().Attack, attack);
}

} // namespace
} // namespace ruvenhall
