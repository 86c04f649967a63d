/*
 * Tests the services that sit between the engine and the game: ports, scene changes, quitting,
 * templates and sound. Much of their work is delayed, so the tests start something, look at once,
 * and look again after Step or Advance. RecordingQuit and the fixture's audio note the calls that
 * reach the outside. SceneMgr, ResourcesMgr and SoundMgr are single instances.
 */
#include "engine/scenes.h"
#include "engine/template.h"
#include "foundation/db_mgr.h"
#include "runtime/quit_port.h"
#include "runtime/resources_mgr.h"
#include "runtime/scene_mgr.h"
#include "runtime/sound_mgr.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

namespace ruvenhall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SceneChange = EngineFixture;
using Templates = EngineFixture;

// Both calls go into one list, so their order can be checked as well as their number.
struct RecordingQuit : QuitPort {
    void SavePlayer() override { calls.emplace_back("save"); }
    void ScheduleHighStageReminders() override { calls.emplace_back("remind"); }

    std::vector<std::string> calls;
};

TEST(Port, TakesCallsOnlyWhileItIsTheConnectedOne) {
    RecordingQuit second;
    {
        RecordingQuit first;
        first.Connect();
        // Replaces the first port, whose destruction at the end of the block must then leave the
        // second connected.
        second.Connect();
    }
    EXPECT_EQ(&QuitPort::Get(), &second);
    {
        RecordingQuit third;
        third.Connect();
    }
    // The third port took over and is gone. The call is swallowed and does not fall back to the
    // second.
    QuitPort::Get().SavePlayer();
    EXPECT_THAT(second.calls, IsEmpty());
}

TEST_F(SceneChange, HeldLoadIsAnnouncedButWaitsForItsRelease) {
    content.Write("Scene/01.TitleScene.xml", R"(<Scene><Object name="Title"/></Scene>)");
    UseOwnContent();
    SceneMgr& scenes = SceneMgr::Instance();
    scenes.Initialize();
    // This early permission does not carry over: Go with false holds the scene back all the same.
    scenes.SetAllowSceneActivation(true);
    scenes.Go(SceneType::Title, false);
    Advance(0.05f);
    EXPECT_EQ(scenes.NowScene, SceneType::VersionCheck);
    Advance(1);
    // NowScene changes when loading is done, although the scene's objects do not exist until the
    // release below.
    EXPECT_EQ(scenes.NowScene, SceneType::Title);
    EXPECT_FALSE(TryFindObject("Title"));

    scenes.SetAllowSceneActivation(true);
    Step(2);
    EXPECT_TRUE(TryFindObject("Title"));
    EXPECT_EQ(SceneMgr::Instance().NowScene, SceneType::Title);
}

TEST_F(SceneChange, QuitWaitsForTheFramesEndAndSavesOnlyWhenAsked) {
    RecordingQuit quit;
    quit.Connect();
    SceneMgr::Instance().StartQuit(true);
    EXPECT_THAT(quit.calls, IsEmpty());
    EXPECT_FALSE(engine->QuitRequested());
    Step();
    EXPECT_TRUE(engine->QuitRequested());
    SceneMgr::Instance().StartQuit(false);
    Step();
    // Both quits schedule the reminders, but the second was asked not to save.
    EXPECT_THAT(quit.calls, ElementsAre("save", "remind", "remind"));
}

TEST_F(Templates, SharedOnesLoadAtOnceAndTheOthersOnceOnFirstUse) {
    constexpr const char* prefab = "<Object/>";
    content.Write("Prefab/Shadow.xml", prefab);
    UseOwnContent();
    DiscardSingletons();
    DBMgr::Instance().Initialize();
    // Lists two effects, Spark and Lost, and gives every other table as empty.
    DBMgr::Instance().LoadDataBase(
        [](std::string_view file) { return file == "Effect.csv" ? "Index,Name\n1,Spark\n2,Lost\n" : ""; });
    ResourcesMgr& resources = ResourcesMgr::Instance();
    resources.Initialize();
    // Written after Initialize and still found below, because an effect's file is first looked for
    // when it is requested.
    content.Write("Effect/Prefab/Spark.xml", prefab);
    content.Write("Effect/Prefab/Unlisted.xml", prefab);

    EXPECT_TRUE(resources.GetObject("Shadow", ResourcesType::Soldier));
    EXPECT_TRUE(resources.GetObject("Spark", ResourcesType::Effect));
    // Has a file but no row in the table, while Lost has a row but no file yet.
    EXPECT_FALSE(resources.GetObject("Unlisted", ResourcesType::Effect));
    EXPECT_FALSE(resources.GetObject("Lost", ResourcesType::Effect));
    content.Write("Effect/Prefab/Lost.xml", prefab);
    // The failed first attempt is remembered, so the file that now exists makes no difference.
    EXPECT_FALSE(resources.GetObject("Lost", ResourcesType::Effect));
}

// Effects are switched on from the start, but the clips are handed over in a separate call so that
// a test can play before it. The manager receives pointers to the clips, which are members here
// and last as long as the test.
class Sound : public EngineFixture {
protected:
    Sound() { sound.IsSoundEffect = true; }
    void Initialize() { sound.Initialize({&music, &attack, &touch, &misnamed}); }

    const AudioClip music{"BG_0"};
    const AudioClip attack{"Stand_Atk"};
    const AudioClip touch{"Button_Touch"};
    const AudioClip misnamed{"SOUND_POPUP"};
    SoundMgr& sound = SoundMgr::Instance();
};

TEST_F(Sound, AttackSoundsHoldEachOtherBackButNotAClick) {
    Initialize();
    sound.PlayOneShot(SoundType::StandAtk);
    sound.Play_Button_Touch();
    // At 0.25 seconds the second attack is dropped; at 0.35 the next one is heard. The click in
    // between is not held back.
    Advance(0.25f);
    sound.PlayOneShot(SoundType::StandAtk);
    EXPECT_THAT(audio.played, ElementsAre("Stand_Atk", "Button_Touch"));
    Advance(0.1f);
    sound.PlayOneShot(SoundType::StandAtk);
    EXPECT_EQ(audio.played.size(), 3U);
}

TEST_F(Sound, EffectsAreSilentUntilLoadedWhenOffAndDuringAnAd) {
    const auto playAll = [this] {
        sound.PlayBG();
        sound.PlayOneShot(SoundType::StandAtk);
        sound.PlayOneShot(SoundType::StandAtk, 1);
        sound.Play_Button_Touch();
    };
    playAll();
    EXPECT_EQ(audio.music, "");
    Initialize();
    // The clip at hand is called SOUND_POPUP, which does not match, so even with effects on
    // nothing is heard.
    sound.Play_OpenPopup();
    sound.IsSoundEffect_ByAD = true;
    playAll();
    sound.IsSoundEffect_ByAD = sound.IsSoundEffect = false;
    playAll();
    EXPECT_THAT(audio.played, IsEmpty());
    // Neither the ad nor the effects switch stops the music.
    EXPECT_EQ(audio.music, "BG_0");

    sound.IsSoundEffect = true;
    playAll();
    // Both attack sounds are heard although they fall on the same moment, so the call with a
    // second argument is not held back by the first.
    EXPECT_EQ(audio.played.size(), 3U);
    sound.StopBG();
    EXPECT_EQ(audio.music, "");
}

} // namespace
} // namespace ruvenhall
