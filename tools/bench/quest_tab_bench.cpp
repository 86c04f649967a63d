#include "app/game.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "ui/growth/ui_quest.h"
#include "ui/main/ui_mgr.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

namespace ruvenhall {
namespace {

constexpr int FramesPerSecond = 60;
constexpr float FrameTime = 1.0F / FramesPerSecond;

EngineOptions OptionsFor(const std::filesystem::path& folder) {
    using namespace std::chrono;
    return {.contentFolder = Resources::InstalledFolder(),
            .dataFolder = folder,
            .clock = local_days(2030y / January / 1)};
}

/// Saves a player who owns every item at `itemLevel`, and whose quests all run by themselves.
void SaveBusyPlayer(const std::filesystem::path& folder, int itemLevel) {
    const Engine engine(OptionsFor(folder));
    DiscardSingletons();
    DBMgr::Instance().Initialize();
    DBMgr::Instance().LoadDataBase();
    PlayerMgr& player = PlayerMgr::Instance();
    player.Initialize();
    player.CreateDefaultData();
    player.Story = 1;
    player.TutorialAddThrough(TutorialType::Tuto_14);
    for (const auto& quest : player.Quest) {
        player.OpenQuest(*quest);
        quest->UpgradeLevel = 5000;
        quest->Auto = 1;
    }
    for (const DBItem& kind : DBMgr::GetAll<DBItem>()) {
        player.AddEquip_1(kind.Index);
        player.Item.back()->Level = itemLevel;
    }
    player.AllSaveBytes(true);
}

/// The whole game, undrawn, with the quest tab on show. "game_seconds" is how many times faster than real
/// time it runs. The items shorten the quests, so their level decides how often gold is paid.
void QuestTab(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("ruvenhall-bench-" + std::to_string(getpid()));
    std::filesystem::create_directory(folder);
    SaveBusyPlayer(folder, static_cast<int>(state.range(0)));
    {
        Engine engine(OptionsFor(folder));
        const Game game({});
        const auto play = [&engine](int seconds) {
            for (int frame = 0; frame < seconds * FramesPerSecond; ++frame)
                engine.Step(FrameTime);
        };
        play(30);
        if (!UIMgr::Instance().Quest)
            state.SkipWithError("The game did not reach its main screen");

        for ([[maybe_unused]] auto minute : state)
            play(60);
        state.counters["game_seconds"] = {60, benchmark::Counter::kIsIterationInvariantRate};
        state.counters["quests"] = static_cast<double>(PlayerMgr::Instance().Quest.size());
        state.counters["items"] = static_cast<double>(PlayerMgr::Instance().Item.size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(QuestTab)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ruvenhall
