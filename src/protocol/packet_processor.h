#pragma once

#include "protocol/wire.h"

#include <functional>
#include <map>

namespace ruvenhall {

/// Reads the messages of a packet and hands each to the handler of its type.
class PacketProcessor {
public:
    /// Every message of the type is read into the same object, which lasts until the type is subscribed
    /// again. A bad message leaves that object as it was.
    template <class Message>
    void Subscribe(std::function<void(const Message&)> handler) {
        m_readers[TypeHash(Message::Name)] = [handler, latest = Message()](MessageReader& reader) mutable {
            Message message;
            reader(message);
            latest = std::move(message);
            handler(latest);
        };
    }

    /// Handles the messages in order. At one that is bad or of no subscribed type it throws `BadMessage`,
    /// those before it having been handled.
    void ReadAll(std::span<const std::uint8_t> packet);

private:
    std::map<std::uint64_t, std::function<void(MessageReader&)>> m_readers;
};

} // namespace ruvenhall
