#pragma once

#include "platform/endpoint.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// Reliable, ordered packets over UDP, between a server and the clients that know its key of five lower-case
// letters.

namespace ruvenhall {

struct TransportHost;

class TransportClient {
public:
    /// What `Poll` calls. A connection that is refused or never answered ends in `disconnected` too.
    struct Listener {
        std::function<void()> connected;
        std::function<void()> disconnected;
        std::function<void()> networkError;
        std::function<void(std::span<const std::uint8_t>)> received;
    };

    explicit TransportClient(Listener listener);
    TransportClient(const TransportClient&) = delete;
    ~TransportClient();

    /// Opens a socket on a free port, unless one is open.
    void Start();
    /// Drops the connection, without an event, and closes the socket.
    void Stop();
    bool Running() const { return m_host != nullptr; }

    /// Replaces the connection that there is, made or not.
    void Connect(const Endpoint& server, std::string_view key);
    bool Connecting() const { return m_state == State::Connecting; }
    bool Connected() const { return m_state == State::Connected; }

    /// The packet is dropped unless the client is connected.
    void Send(std::span<const std::uint8_t> packet);
    /// Moves what is waiting in either direction and delivers the events. It never waits.
    void Poll();

private:
    enum class State { Idle, Failed, Connecting, Connected };

    void Drop();
    void Receive(std::span<const std::uint8_t> packet);

    Listener m_listener;
    std::unique_ptr<TransportHost> m_host;
    State m_state = State::Idle;
};

class TransportServer {
public:
    /// Gives the packet that answers a client's packet; an empty one is not sent.
    using Responder = std::function<std::vector<std::uint8_t>(std::span<const std::uint8_t>)>;

    /// Throws when it cannot listen there.
    TransportServer(const Endpoint& address, std::string_view key, Responder responder);
    TransportServer(const TransportServer&) = delete;
    ~TransportServer();

    int Port() const;
    /// Handles one event, waiting for it no longer than `patience`.
    void Serve(std::chrono::milliseconds patience);

private:
    std::uint32_t m_key;
    Responder m_responder;
    std::unique_ptr<TransportHost> m_host;
};

} // namespace ruvenhall
