// Replays every input that fuzzing kept, through the fuzz targets' own sources, so that a fault it found
// stays mended. A target fails by stopping the program, with the input's name printed just before.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Gives each target an entry point with its own name, so that all of them can be linked into this
// one program.
#define RUVENHALL_FUZZ_TARGET(name) extern "C" int RuvenhallFuzz_##name(const std::uint8_t*, std::size_t);
RUVENHALL_FUZZ_TARGET(save_loader)
RUVENHALL_FUZZ_TARGET(ranking_replies)
RUVENHALL_FUZZ_TARGET(ranking_requests)
RUVENHALL_FUZZ_TARGET(table_reader)
RUVENHALL_FUZZ_TARGET(number_notation)

namespace ruvenhall {
namespace {

// The name serves both as the corpus folder and as the end of the test's name, so it may hold only
// letters, digits and underscores. A new target needs a declaration above, an entry in the list
// below and a folder with at least one input.
struct Target {
    const char* name;
    int (*run)(const std::uint8_t*, std::size_t);
};

class FuzzCorpus : public testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, EveryInputPasses) {
    const std::filesystem::path folder = std::filesystem::path(RUVENHALL_FUZZ_CORPUS) / GetParam().name;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(file), {}};
        // Goes to stderr, which is not buffered, so the name is out even if the next line ends the
        // program.
        std::fprintf(stderr, "%s\n", entry.path().filename().c_str());
        EXPECT_EQ(GetParam().run(input.data(), input.size()), 0) << entry.path();
        ++replayed;
    }
    // An empty folder would otherwise pass without testing anything. A missing one makes the
    // directory iterator throw, which fails the test as well.
    EXPECT_GT(replayed, 0) << "nothing to replay in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         testing::Values(Target{"save_loader", RuvenhallFuzz_save_loader},
                                         Target{"ranking_replies", RuvenhallFuzz_ranking_replies},
                                         Target{"ranking_requests", RuvenhallFuzz_ranking_requests},
                                         Target{"table_reader", RuvenhallFuzz_table_reader},
                                         Target{"number_notation", RuvenhallFuzz_number_notation}),
                         [](const auto& target) { return std::string(target.param.name); });

} // namespace
} // namespace ruvenhall
