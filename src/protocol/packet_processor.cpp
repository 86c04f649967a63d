/*
 * Dispatches a packet's messages by type hash; no length stands between them, so each reader must
 * take exactly its own fields for the next hash to line up.
 */
#include "protocol/packet_processor.h"

namespace ruvenhall {

void PacketProcessor::ReadAll(std::span<const std::uint8_t> packet) {
    for (MessageReader reader(packet); !reader.AtEnd();) {
        std::uint64_t hash = 0;
        reader(hash);
        const auto found = m_readers.find(hash);
        if (found == m_readers.end())
            throw BadMessage("a message is of an unknown type");
        found->second(reader);
    }
}

} // namespace ruvenhall
