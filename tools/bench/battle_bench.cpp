/*
 * Times whole simulated battles without drawing them. The game is opened once per run on a fresh
 * engine, and then the same two teams meet in every iteration: the stage is set up, started and
 * stepped at a fixed frame time until it is decided or a frame limit ends it. The frames of all
 * iterations are summed for the reported rate.
 */
#include "battle/battle_components.h"
#include "battle/battle_link.h"
#include "battle/battle_mgr.h"
#include "battle/battlefield.h"
#include "battle/stage_mgr.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "widgets/widgets.h"

#include <benchmark/benchmark.h>

namespace ruvenhall {
namespace {

constexpr float FrameTime = 1.0F / 60;

void OpenTheGame() {
    RegisterWidgets();
    RegisterBattleComponents();
    DBMgr::Instance().Initialize();
    DBMgr::Instance().LoadDataBase();
    PlayerMgr::Instance().Initialize();
    PlayerMgr::Instance().m_Stage = 1;
    OpenBattlefield();
}

/// Undrawn battles of 8 against 8 at one level, with their effects and their set-up. "game_seconds" is how
/// many times faster than real time they run. With the second argument nobody falls, so all 16 fight
/// throughout.
void EightAgainstEight(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const bool immortal = state.range(1) != 0;
    // Singletons outlive a benchmark, so what an earlier run left in them goes first; otherwise
    // the soldiers pushed below would join the old ones.
    DiscardSingletons();
    Engine engine({.contentFolder = Resources::InstalledFolder()});
    BattleLink link;
    link.Connect();
    OpenTheGame();

    PlayerMgr& player = PlayerMgr::Instance();
    StageMgr& stages = StageMgr::Instance();
    RecordList<SoldierCellData> enemies;
    for (const int key : {69, 24, 25, 19, 23, 73, 79, 26})
        player.Soldier.push_back(std::make_shared<SoldierCellData>(DBMgr::Get<DBSoldier>(key), level));
    for (int key = 14; key < 22; ++key)
        enemies.push_back(
            std::make_shared<SoldierCellData>(DBMgr::Get<DBSoldier>(key), level, ObjectTeam::Enemy));

    std::int64_t frames = 0;
    for ([[maybe_unused]] auto battle : state) {
        stages.SetWorldObjects(enemies, level, false);
        // The frame loop runs only while this is None, so an earlier battle's result must not
        // remain.
        stages.WinLoseType = WinType::None;
        stages.StageStart();
        // MaxHP is multiplied first and HP then takes the product: a MaxHP of 500 makes both
        // 500,000.
        if (immortal)
            for (const UnitList* team : {&player.PlayerTeamObject, &player.EnemyTeamObject})
                for (const Handle<FSMObject>& unit : *team)
                    unit->HP = unit->MaxHP *= 1000;
        // At most 7,200 frames, or 120 seconds of game time, which also ends a battle that nobody
        // wins.
        for (int left = 120 * 60; left > 0 && stages.WinLoseType == WinType::None; --left, ++frames) {
            player.GameTime = player.GameTime.AddSeconds(FrameTime);
            engine.Step(FrameTime);
        }
    }
    // A battle of 7,200 frames is 120 game seconds; run in half a second, it counts as 240.
    state.counters["game_seconds"] = {static_cast<double>(frames) * FrameTime, benchmark::Counter::kIsRate};
}
BENCHMARK(EightAgainstEight)
    ->Args({50, 0})
    ->Args({20'000, 0})
    ->Args({20'000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace ruvenhall
