// Feeds the bytes to the game as a packet from the ranking server. A reply is read whole or refused, and what
// is read writes back to bytes that read as the same again.

#include "fuzz_game.h"

#include "protocol/packet_processor.h"
#include "protocol/ranking_messages.h"

#include <algorithm>
#include <utility>

using namespace ruvenhall;

namespace {

MessageWriter rewritten;

template <class Reply>
void Rewrite(const Reply& reply) {
    if (!DateTime::IsValid(reply.ServerTimeTicks))
        Fuzz::Fail("a reply holds a time outside the calendar");
    if constexpr (requires { reply.RankDataInfo; }) {
        // What the rank list shows of each entry.
        for (const std::string& text : reply.RankDataInfo.TopRankList)
            if (const auto entry = RankDataInfo2::FromJson(text))
                if (RankDataInfo2::FromJson(entry->ToJson()) != entry)
                    Fuzz::Fail("an entry of the rank list reads back as another");
    }
    rewritten.Write(reply);
}

PacketProcessor& Client() {
    static PacketProcessor processor = [] {
        PacketProcessor made;
        made.Subscribe<ResponseInputData_v32>([](const auto& reply) { Rewrite(reply); });
        made.Subscribe<ResponseRankListData_v32>([](const auto& reply) { Rewrite(reply); });
        made.Subscribe<ResponseReflashRankData_v32>([](const auto& reply) { Rewrite(reply); });
        made.Subscribe<ResponseCheckServerVersion_v32>([](const auto& reply) { Rewrite(reply); });
        return made;
    }();
    return processor;
}

/// The replies that were read, written anew; those before a bad one count.
std::vector<std::uint8_t> ReadBack(std::span<const std::uint8_t> packet, bool& bad) {
    rewritten.bytes.clear();
    bad = false;
    try {
        Client().ReadAll(packet);
    } catch (const BadMessage&) {
        bad = true;
    }
    return std::exchange(rewritten.bytes, {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bool bad = false;
    const std::vector<std::uint8_t> once = ReadBack(Fuzz::Bytes(data, size), bad);
    const std::vector<std::uint8_t> twice = ReadBack(once, bad);
    if (bad)
        Fuzz::Fail("the game refuses a reply that it wrote itself");
    if (twice != once)
        Fuzz::Fail("a reply reads back as another");
    return 0;
}
