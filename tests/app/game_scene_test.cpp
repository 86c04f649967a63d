/*
 * Runs the main scene and checks its rules for the tutorial, tabs, ads, saving, stages, revival
 * and layout. A test calls Start for a new player, sets state directly on the player, stage or UI
 * singletons, lets frames or seconds pass, and then reads labels, flags, sounds or the save file.
 * The layout tests work on a Survey instead, which tells where an object is drawn, and compare its
 * points with the screen's edges or its box with the boxes of the main screen's widgets.
 */
#include "app/game_fixture.h"
#include "battle/camera_mgr.h"
#include "battle/fsm_object.h"
#include "battle/stage_mgr.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/survey.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "ui/growth/ui_quest.h"
#include "ui/rewards/ui_player_info_panel.h"
#include "widgets/panel.h"
#include "widgets/scroll_view.h"
#include "widgets/sprite.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>

namespace ruvenhall {
namespace {

using GameSceneTest = GameFixture;

/// The bits of the tutorial's steps from the first to `last`.
constexpr int Through(int last) {
    // Step n is bit n - 1, so Through(3) is binary 111, or 7, and Through(0) is 0. The shift is
    // done in int, so `last` must stay below 31.
    return (1 << last) - 1;
}

TEST_F(GameSceneTest, AnInterruptedTutorialGoesOnFromAStepThatCanStandAlone) {
    struct Case {
        int left, resumed;
        ContentsState tab = ContentsState::Quest;
    };
    // A player who left after 3 steps comes back with 5 done, so the mask goes from 7 to 31 and
    // the Soldier tab is open. One who left after 13 has finished all 14.
    for (const Case& test : {Case{0, 1}, Case{3, 5, ContentsState::Soldier}, Case{13, 14}, Case{14, 14}}) {
        SCOPED_TRACE(test.left);
        Start([&test](PlayerMgr& player) { player.m_Tutorial = Through(test.left); });
        EXPECT_EQ(Player().m_Tutorial, Through(test.resumed));
        EXPECT_EQ(Ui().ContentsState, test.tab);
        // Scrolling is locked only in the case that starts with no step done.
        EXPECT_EQ(Ui().Quest->ReuseScrollView->scrollable, test.left != 0);
    }
    for (const auto& [left, atLeast] : {std::pair(7, 9), std::pair(10, 12)}) {
        Start([left = left](PlayerMgr& player) { player.m_Tutorial = Through(left); });
        // The mask drops the bits above `atLeast`, so later steps may be done as well: leaving
        // after 7 needs the lowest nine bits, 511, whatever lies above them.
        EXPECT_EQ(Player().m_Tutorial & Through(atLeast), Through(atLeast));
    }
}

TEST_F(GameSceneTest, TheTutorialAndADungeonDecideWhichTabMayBeChosen) {
    using enum ContentsState;
    struct Case {
        int done;
        ContentsState from, to;
        bool allowed;
    };
    Start();
    // Progress does not simply open more tabs: Quest to Soldier is refused after 4 steps, allowed
    // after 5 and refused again after 9, when another tab is wanted.
    for (const Case& test : std::vector<Case>{{4, Quest, Soldier, false},
                                              {5, Quest, Item, false},
                                              {5, Quest, Soldier, true},
                                              {8, Soldier, Quest, false},
                                              {9, Soldier, Quest, false},
                                              {9, Quest, Soldier, false},
                                              {10, Soldier, Item, false},
                                              {10, Soldier, Shop, true},
                                              {10, Item, Quest, true},
                                              {13, Shop, Quest, false},
                                              {14, Shop, Quest, true}}) {
        SCOPED_TRACE(testing::Message() << test.done << " steps, to tab " << static_cast<int>(test.to));
        // The starting tab is set with the whole tutorial done, so the rule under test cannot get
        // in its way. Only then is the mask cut back for the move that is judged.
        Player().m_Tutorial = Through(14);
        Ui().SetContentsState(test.from, true);
        Player().m_Tutorial = Through(test.done);
        Ui().SetContentsState(test.to, false);
        EXPECT_EQ(Ui().ContentsState, test.allowed ? test.to : test.from);
    }
    // The last row left the Quest tab open with all 14 steps done, so the dungeon alone can refuse
    // the Item tab here. The group of the open tab stands at x 0, the refused one stays parked at
    // 3000.
    StageMgr::Instance().State = StageState::TypeDungeon;
    Ui().SetContentsState(Item, false);
    EXPECT_EQ(Ui().ContentsState, Quest);
    EXPECT_EQ(FindObject("Quest Group").position.x, 0);
    EXPECT_EQ(FindObject("Item Group").position.x, 3000);
}

TEST_F(GameSceneTest, OneClosedAdPaysOneReward) {
    Start();
    // Two rewards wait at once, but neither is paid until an ad is reported as closed.
    Player().RewardAd_SpeedUp = Player().RewardAd_GoldUp = true;
    Step();
    EXPECT_FALSE(Player().SpeedUp_Skill_Use);

    Player().RewardAd_isShowEnd = true;
    // Three steps would be enough to pay both rewards if the report outlived the first payment.
    // Gold must wait for a second closed ad.
    Step(3);
    EXPECT_TRUE(Player().SpeedUp_Skill_Use);
    EXPECT_FALSE(Player().GoldUp_Skill_Use);

    Player().RewardAd_isShowEnd = true;
    Step();
    EXPECT_TRUE(Player().GoldUp_Skill_Use);

    // The test keeps its own shared pointer, so it can still look for the box after the player's
    // list has let go of it.
    const auto box = Player().Box.emplace_back(std::make_shared<BoxCellData>(DBMgr::Get<DBBox>(1)));
    Player().AdsObject = box;
    Player().RewardAd_Box = Player().RewardAd_isShowEnd = true;
    Step();
    EXPECT_FALSE(Contains(Player().Box, box));
    EXPECT_EQ(Player().AdsObject, nullptr);
}

TEST_F(GameSceneTest, OnlyADirtyStateIsSavedAndAtMostEveryTenSeconds) {
    Start();
    StageMgr::Instance().State = StageState::None;
    // The old save is deleted first, so a file found afterwards proves that a save was written
    // within these seconds.
    const auto savesWithin = [this](float seconds, bool dirty) {
        std::filesystem::remove(Util::pathForDocumentsFile(SaveFileName));
        Player().SaveData_Able = dirty;
        Advance(seconds);
        return Util::FileExists(SaveFileName);
    };
    // The calls share one running timer: nothing is saved in the first 8 s, and 3 s more make 11,
    // past the ten-second gap. The 25 s without a dirty state are long enough for two saves, yet
    // none may come.
    EXPECT_FALSE(savesWithin(8, true));
    EXPECT_TRUE(savesWithin(3, true));
    EXPECT_FALSE(savesWithin(25, false));

    // The last save now seems to lie an hour ahead. A plain "now minus last save" would stay
    // negative for that hour and hold back every save.
    Player().GameTime = Player().GameTime.AddHours(-1);
    EXPECT_TRUE(savesWithin(11, true)) << "after the clock was set back";

    // The device's clock, set by hand or moved by summer time, reaches the game when it resumes.
    using std::chrono::hours;
    // The shifts are a year back, ten years ahead and an hour each way, so both a large jump and a
    // small one are tried in each direction.
    for (const hours shift : {hours(-365 * 24), hours(3653 * 24), hours(-1), hours(1)}) {
        engine->SetPaused(true);
        engine->SetClock(Device::Now() + shift);
        engine->SetPaused(false);
        Step();
        EXPECT_LT(std::abs((Player().GameTime - DateTime::Now()).TotalSeconds()), 1);
        EXPECT_TRUE(savesWithin(11, true)) << "after the device's clock moved by " << shift.count() << " h";
    }
}

TEST_F(GameSceneTest, AGameThatIsClosedInTheBackgroundKeepsTheStartOfItsTimeAway) {
    Start();
    Player().m_Carat_New = 77;
    // Taken before the pause, as this is the moment that the save must hold. Quitting three hours
    // later may not replace it with its own time.
    const DateTime left = DateTime::Now();
    engine->SetPaused(true);
    engine->SetClock(Device::Now() + std::chrono::hours(3));
    engine->Quit();

    // Clearing the value in memory makes sure that the 77 below can only come from the file.
    Player().m_Carat_New = 0;
    Player().AllLoad(Util::FileToByteArray(SaveFileName).value(), false);
    EXPECT_EQ(Player().m_Carat_New, 77);
    EXPECT_EQ(Player().LogoutTime, left);
}

TEST_F(GameSceneTest, TheNextStageIsBuiltInTheDarkAndStartsInTheLight) {
    Start();
    const Panel& fade = FindObject("Fade Panel").Get<Panel>();
    StageMgr::Instance().EndBattle(WinType::Win);
    // The screen darkens for about a second. At 0.9 s the old stage number is still up, and at 1.1
    // s it has changed while the battle waits in None. The battle starts only once the panel is
    // clear again.
    Advance(0.9f);
    EXPECT_NEAR(fade.Alpha(), 0.9f, 0.03f);
    EXPECT_EQ(TextOf("Stage Count Label"), "1");
    Advance(0.2f);
    EXPECT_EQ(TextOf("Stage Count Label"), "2");
    EXPECT_EQ(StageMgr::Instance().State, StageState::None);
    Advance(1);
    EXPECT_EQ(fade.Alpha(), 0);
    EXPECT_EQ(StageMgr::Instance().State, StageState::Start);
}

TEST_F(GameSceneTest, TheBattleHasItsMusicItsBlowsAndTheFallOfABase) {
    Start();
    EXPECT_EQ(audio.music, "BG_0");
    // The battle gets up to 60 s of game time, and the loop ends early once a side has won. Other
    // sounds may be played too, as only a superset is asked for.
    for (int second = 0; second < 60 && StageMgr::Instance().WinLoseType == WinType::None; ++second)
        Advance(1);
    EXPECT_THAT(audio.played, testing::IsSupersetOf<std::vector<std::string>>({"Stand_Atk", "point_die"}));
}

/// Where the object's origin is drawn; nothing when it is not drawn at all.
std::optional<Vec2> OnScreen(const Object& object) {
    const Survey::Entry* entry = Survey().Find(object);
    if (!entry)
        return std::nullopt;
    return entry->placement.transform * Vec2(0, 0);
}

// The edges count as inside, so a point at x 0 passes.
bool InsideScreen(Vec2 point) {
    return point.x >= 0 && point.x <= ScreenWidth && point.y >= 0 && point.y <= ScreenHeight;
}

// The places that the battle's rules fix by number must lie where the scene's cameras look.
TEST_F(GameSceneTest, TheDragonTheBonusLabelAndTheFarBaseLandOnScreen) {
    Start();
    Step(10);
    TapOn("Global Skill Sprite");
    const auto dragon = OnScreen(FindObject("World Effect Camera/Global-NewDragon(Clone)"));
    ASSERT_TRUE(dragon);
    EXPECT_NEAR(dragon->x, 0, 1) << "the dragon enters at the left edge";
    EXPECT_TRUE(InsideScreen(*dragon));

    const Object& box = FindObject("World Box Sprite");
    // One call need not enable the box's collider, and without it the tap below would find nothing
    // to hit, so the call is repeated.
    while (!box.Get<Collider>().Enabled())
        StageMgr::Instance().SetBonusBox();
    Step();
    TapOn("World Box Sprite");
    Step();
    std::optional<Vec2> label;
    // The pool's children include panels that are not in use, so the name alone is not enough and
    // the panel must be active too.
    for (const Object* panel : FindObject("ObjectPooling").Children())
        if (panel->name.starts_with("Gold Drop Panel") && panel->ActiveSelf())
            label = OnScreen(panel->Find("Gold Label"));
    ASSERT_TRUE(label) << "the reward is shown";
    EXPECT_TRUE(InsideScreen(*label));
    EXPECT_NEAR(label->x, OnScreen(box)->x, 60) << "over the box";

    // The camera goes no farther than 445, and the enemy's base must still be in view there.
    CameraMgr::Instance().State = false;
    CameraMgr::Instance().BattleUICamera->Owner().position.x = 445;
    const FSMObject& base = *Player().EnemyTeamObject.front();
    // The base is judged by its own origin and by the points for hits and for its bar, since one
    // can leave the view while another is still inside.
    for (const Object* point : {&base.Owner(), base.DummyHit.Get(), base.DummyHp.Get()}) {
        const auto seen = OnScreen(*point);
        ASSERT_TRUE(seen) << point->name;
        EXPECT_TRUE(InsideScreen(*seen)) << point->name << " at " << seen->x << ", " << seen->y;
        // Being on screen is not enough: each point must also keep more than 60 units from the
        // right edge.
        EXPECT_LT(seen->x, ScreenWidth - 60) << point->name;
    }
}

/// The widgets of the main screen over the battlefield that are drawn now, with the screen boxes of their
/// pictures.
std::vector<std::pair<const Object*, Rect>> DrawnTopWidgets(const Survey& survey) {
    const Object& top = FindObject("Top UI Group");
    std::vector<std::pair<const Object*, Rect>> drawn;
    for (const Survey::Entry& entry : survey.Entries()) {
        const Drawable* picture = entry.object->GetDrawable();
        // Objects without a picture and fully transparent ones cover nothing that a player could
        // see, so they are left out.
        if (!picture || entry.placement.tint.a <= 0)
            continue;
        // The climb begins at the object itself and goes up through its parents, so widgets at any
        // depth below the group are found, each added once.
        for (const Object* above = entry.object; above; above = above->Parent())
            if (above == &top) {
                drawn.emplace_back(entry.object, entry.placement.transform.Bounds(picture->Box()));
                break;
            }
    }
    return drawn;
}

/// The names of the drawn widgets over the battlefield that the object's picture lies over.
std::vector<std::string> CoveredBy(const Object& object) {
    // One survey serves both the object and the widgets, so all boxes belong to the same moment.
    // The object must have a picture, as its box is what gets compared.
    const Survey survey;
    const Survey::Entry* entry = survey.Find(object);
    // An object that is not drawn gives a made-up name instead of an empty list. Otherwise the
    // tests that expect an empty list would pass for a bar that is missing.
    if (!entry)
        return {"(not drawn)"};
    const Rect box = entry->placement.transform.Bounds(object.GetDrawable()->Box());
    std::vector<std::string> covered;
    for (const auto& [widget, place] : DrawnTopWidgets(survey))
        if (!box.Intersection(place).Empty())
            covered.push_back(widget->name);
    return covered;
}

// A gain's amount rises under its counter, and the player's base stands under the buttons at the left edge:
// neither a gain nor a base's bar may lie over anything of the main screen, even with the nickname and the
// revival's reminder shown.
TEST_F(GameSceneTest, GainsAndTheBaseBarsLieClearOfTheScreensButtons) {
    Start([](PlayerMgr& player) {
        player.m_Stage = 21;
        player.RankingNickname = "Wyrmwarden";
    });
    // Without these two on screen, the checks below would pass without having tried the crowded
    // layout.
    ASSERT_TRUE(Shown("Revival Alarm"));
    ASSERT_TRUE(Shown("NickName_Sprite"));

    const FSMObject& base = *Player().PlayerTeamObject.front();
    EXPECT_THAT(CoveredBy(base.DummyHp->Find("HP_Bar(Clone)")), testing::IsEmpty())
        << "the player's base bar";
    // The enemy's base is seen best with the camera as far along as it goes, beside the dragon's button.
    Object& camera = CameraMgr::Instance().BattleUICamera->Owner();
    // A copy, so that the camera can be put back before the gains are checked.
    const Vec3 followed = camera.position;
    camera.position.x = 445;
    const FSMObject& enemyBase = *Player().EnemyTeamObject.front();
    EXPECT_THAT(CoveredBy(enemyBase.DummyHp->Find("HP_Bar(Clone)")), testing::IsEmpty())
        << "the enemy's base bar";
    camera.position = followed;

    for (const GoodsType kind : {GoodsType::Gold, GoodsType::Honor, GoodsType::Carat, GoodsType::SoulStone}) {
        if (kind == GoodsType::Gold)
            Player().SetGold(kind, SpendType::Plus, BigInteger(123456));
        else
            Player().SetGoods(kind, SpendType::Plus, BigInteger(123456));
        const Object* gain = nullptr;
        for (const Object* panel : FindObject("ObjectPooling").Children())
            if (panel->name.starts_with("Goods Plus Panel") && panel->ActiveSelf())
                gain = &panel->Find("Ground");
        ASSERT_TRUE(gain);
        // Looks at frames 0, 13, 26 and 39, because the gain moves as it rises and may be clear at
        // first but cover something later.
        for (int frame = 0; frame < 40; frame += 13, Step(13))
            EXPECT_THAT(CoveredBy(*gain), testing::IsEmpty())
                << "the gain of kind " << static_cast<int>(kind) << " at frame " << frame;
        // The search above keeps the last active panel, so the earlier gain gets time to go before
        // the next kind is added.
        Advance(1);
    }
}

TEST_F(GameSceneTest, ABattleWonAroundARevivalLeavesTheNewRunAtStage1) {
    // The revival resets the run after 3 s, and rebuilds the battlefield 0.8 s later.
    for (const float wonAfter : {2.5f, 2.9f, 3.4f}) {
        Start([](PlayerMgr& player) { player.m_Stage = 30; });
        Ui().OpenRevival();
        Player().Revival();
        Advance(wonAfter);
        StageMgr::Instance().EndBattle(WinType::Win);
        Advance(3);
        // A win that still counted for the old run would leave 31 here, or 2 if it were added to
        // the new one.
        EXPECT_EQ(Player().m_Stage, 1) << wonAfter;
        EXPECT_EQ(StageMgr::Instance().State, StageState::Start) << wonAfter;
    }
}

TEST_F(GameSceneTest, ARevivalEndsADungeonBattleAndFreesTheTabs) {
    Start([](PlayerMgr& player) { player.m_Stage = 30; });
    Ui().SetContentsState(ContentsState::Dungeon, false);
    Ui().ChangeBottomTab(true);
    // Tab and battle are both put into the dungeon, the state in which other tabs are refused, so
    // the revival has to undo both.
    StageMgr::Instance().State = StageState::TypeDungeon;
    Ui().OpenRevival();
    Player().Revival();
    Advance(5);
    EXPECT_EQ(Ui().ContentsState, ContentsState::Quest);
    EXPECT_LT(FindObject("Shop Sprite/Cover").Get<Sprite>().Alpha(), 0.5f);
}

TEST_F(GameSceneTest, TheRevivalScreenIsReadyAgainAfterARevival) {
    // Without ads, no interstitial follows the revival.
    Start([](PlayerMgr& player) { player.m_AdFree = true; });
    // The second round is the real check: it finds whatever the first revival left covered,
    // coloured or open.
    for (int revivals = 1; revivals <= 2; ++revivals) {
        SCOPED_TRACE(revivals);
        // A revival puts the run back to stage 1, where the screen would not open, so each round
        // raises the stage again.
        Player().m_Stage = 30;
        TapOn("Top UI Group/Revival Sprite");
        ASSERT_TRUE(Shown("Revival Panel"));
        EXPECT_FALSE(Shown("Revival Start Cover Sprite"));
        EXPECT_EQ(FindObject("Revival Panel/Esc Sprite").Get<Sprite>().color, Color{});
        TapOn("Revival Start Sprite");
        EXPECT_TRUE(Shown("Revival Start Cover Sprite"));
        Advance(5);
        EXPECT_EQ(Player().m_RevivalCount, revivals);
        EXPECT_FALSE(Shown("Revival Panel"));
        EXPECT_TRUE(Shown("Player Info Panel"));
        // The info panel opens by itself after a revival and is closed here, so that the next
        // round begins from the bare main screen.
        Ui().PlayerInfo->SetActive(false);
    }
}

TEST_F(GameSceneTest, TheRevivalOpensAtStage21AndItsAlarmShowsOnce) {
    Start([](PlayerMgr& player) { player.m_Stage = 20; });
    TapOn("Top UI Group/Revival Sprite");
    // At stage 20 the tap brings only a message, made of the required stage number and a text from
    // the table.
    EXPECT_EQ(TextOf("System Comment Popup Panel/Message Label"), "21" + DBMgr::GetText("1000000103"));
    EXPECT_FALSE(Shown("Revival fx"));

    Player().m_Stage = 21;
    Step();
    EXPECT_TRUE(Shown("Revival Alarm"));
    // Opening the screen once is enough to dismiss the alarm, while the effect stays for as long
    // as a revival is possible.
    TapOn("Top UI Group/Revival Sprite");
    Step();
    EXPECT_FALSE(Shown("Revival Alarm"));
    EXPECT_TRUE(Shown("Revival fx"));
}

TEST_F(GameSceneTest, TheBoxBadgeIgnoresABoxWhoseTimerRuns) {
    Start();
    const auto box = Player().Box.emplace_back(std::make_shared<BoxCellData>(DBMgr::Get<DBBox>(1)));
    // Sets both flags and has the badge worked out at once, so no frame needs to pass between the
    // three cases.
    const auto badge = [&box](bool started, bool ready) {
        box->Open = started;
        box->Success = ready;
        Ui().CompareNewSprite();
        return Shown("New Box Sprite");
    };
    // A box that has not been started and one that is ready both call for the player; only the one
    // still counting down does not.
    EXPECT_TRUE(badge(false, false));
    EXPECT_FALSE(badge(true, false));
    EXPECT_TRUE(badge(true, true));
}

} // namespace
} // namespace ruvenhall
