/*
 * Measures how long a filled Ranking takes to answer one rank list request that arrives as bytes.
 * The players are registered and the request is written before the timed loop, so neither counts
 * towards the result.
 */
#include "server/ranking.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

namespace ruvenhall {
namespace {

/// From a request's bytes to the reply's, for the last of 100,000 players spread over `range(0)` stages.
void RankListAmong100000Players(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("ruvenhall-bench-" + std::to_string(getpid()));
    {
        Ranking ranking({.dataFolder = folder});
        PlayerSummary player;
        // Counts down from 99,999 to 0, so `player` is left as Hero0 at stage 1 + 0 % 5000 = 1,
        // one of 20 on the lowest stage.
        for (int number = 100'000; number-- > 0;) {
            player.NickName = "Hero" + std::to_string(number);
            player.HighStage = 1 + static_cast<int>(number % state.range(0));
            player.NickTime = ranking.Answer(RequestRankData_v32{player}).ServerTimeTicks;
        }
        const RequestRankListData_v32 request{player};
        state.counters["rank"] = static_cast<double>(ranking.Answer(request).RankDataInfo.MyRank.Rank);

        MessageWriter packet;
        packet.Write(request);
        for ([[maybe_unused]] const auto round : state)
            benchmark::DoNotOptimize(ranking.Answer(packet.bytes));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(RankListAmong100000Players)->Arg(5000)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ruvenhall
