// Feeds the bytes to the ranking server as a packet from a game. The server answers what it can read, and
// the game can read every answer.

#include "fuzz_game.h"

#include "protocol/packet_processor.h"
#include "protocol/ranking_messages.h"
#include "server/ranking.h"

#include <cstdlib>
#include <filesystem>

using namespace ruvenhall;

namespace {

// Built on the first call and kept until the program ends, so one server object answers every
// input, over one data folder.
Ranking& Server() {
    static const std::string folder = [] {
        // `mkdtemp` writes the real name over the six X characters, so it needs the string's own
        // writable buffer.
        std::string made = std::filesystem::temp_directory_path() / "ruvenhall-fuzz-server-XXXXXX";
        if (!mkdtemp(made.data()))
            Fuzz::Fail("a temporary folder cannot be made");
        return made;
    }();
    // Statics and exit handlers go in reverse order of their making. This one stands after
    // `folder` and before `ranking`, so at exit the server is destroyed first, then its folder is
    // removed, and only then does the string with the path go.
    static const int removal = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    static Ranking ranking(ServerOptions{
        .dataFolder = folder, .minimumVersion = "1.0.14", .forbiddenWords = {"admin"}, .clock = [] {
            return DateTime(2030, 1, 1, 12, 0, 0);
        }});
    return (void)removal, ranking;
}

int answers = 0;

PacketProcessor& Game() {
    static PacketProcessor processor = [] {
        PacketProcessor made;
        const auto count = [](const RankingResponse& reply) {
            if (!DateTime::IsValid(reply.ServerTimeTicks))
                Fuzz::Fail("an answer holds a time outside the calendar");
            ++answers;
        };
        made.Subscribe<ResponseInputData_v32>(count);
        made.Subscribe<ResponseReflashRankData_v32>(count);
        made.Subscribe<ResponseCheckServerVersion_v32>(count);
        // Each entry travels as JSON text inside the reply, so a reply can be read whole while one
        // of its entries cannot. That is why every entry is parsed here as well.
        made.Subscribe<ResponseRankListData_v32>([](const ResponseRankListData_v32& reply) {
            for (const std::string& text : reply.RankDataInfo.TopRankList)
                if (!RankDataInfo2::FromJson(text))
                    Fuzz::Fail("the rank list holds an entry that the game cannot read");
            ++answers;
        });
        return made;
    }();
    return processor;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Nothing here catches what `Answer` throws, so a packet that makes it throw ends the run as a
    // failure too.
    const std::vector<std::uint8_t> replies = Server().Answer(Fuzz::Bytes(data, size));
    answers = 0;
    try {
        Game().ReadAll(replies);
    } catch (const BadMessage& error) {
        Fuzz::Fail(std::string("the game cannot read the server's answer: ") + error.what());
    }
    return 0;
}
