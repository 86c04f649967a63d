/*
 * Carries packets over ENet for one client connection or a server with many. The client's
 * `Connect` sends the packed key along with the request; the server answers a right key with
 * `Welcome` and cuts off a wrong one. Only on `Welcome` does the client count as connected and
 * pass packets to its listener. Nothing runs in the background: `Poll` and `Serve` must be called
 * again and again to move traffic and deliver events.
 */
#include "platform/transport.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace ruvenhall {

namespace {

constexpr std::size_t MostClients = 1024;
// 256 << 10 is 262,144 bytes.
constexpr std::size_t LargestPacket = std::size_t{256} << 10;

/// A refused client sees its connection made all the same, so only this packet from the server says that the
/// key was right.
constexpr std::array<std::uint8_t, 1> Welcome{1};

/// A connect carries 32 bits: five for each letter, the first lowest, with "a" as 1.
std::uint32_t PackKey(std::string_view key) {
    std::uint32_t packed = 0;
    // Going from the last letter to the first leaves the first lowest: "ab" gives 2, then 2 << 5 |
    // 1 = 65. Five letters fill 25 bits; from the seventh on, bits would be lost.
    for (auto letter = key.rbegin(); letter != key.rend(); ++letter)
        packed = packed << 5 | (*letter & 0x1F);
    return packed;
}

bool Resolve(const Endpoint& endpoint, ENetAddress& address) {
    address.port = static_cast<enet_uint16>(endpoint.port);
    return enet_address_set_host(&address, endpoint.host.c_str()) == 0;
}

void SendReliably(ENetPeer& peer, std::span<const std::uint8_t> bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet once it is queued; when queueing fails it is still ours to destroy.
    if (packet && enet_peer_send(&peer, 0, packet) != 0)
        enet_packet_destroy(packet);
    // Without the flush the packet would wait for the next service call.
    enet_host_flush(peer.host);
}

std::vector<std::uint8_t> TakePacket(const ENetEvent& event) {
    std::vector<std::uint8_t> bytes(event.packet->data, event.packet->data + event.packet->dataLength);
    enet_packet_destroy(event.packet);
    return bytes;
}

} // namespace

struct TransportHost {
    /// Null when the socket cannot be opened. Without an address it takes any free port.
    static std::unique_ptr<TransportHost> Open(const ENetAddress* address, std::size_t peerCount) {
        // Runs once per process, and the result is kept: after a failure no host can be opened.
        static const bool initialized = enet_initialize() == 0;
        ENetHost* host = initialized ? enet_host_create(address, peerCount, 1, 0, 0) : nullptr;
        return host ? std::make_unique<TransportHost>(*host) : nullptr;
    }

    explicit TransportHost(ENetHost& opened) : host(&opened), peers(opened.peers, opened.peerCount) {
        host->maximumPacketSize = LargestPacket;
        host->maximumWaitingData = 4 * LargestPacket;
    }
    TransportHost(const TransportHost&) = delete;

    ~TransportHost() {
        // Tells the other ends at once; destroying the host alone would leave them to find out by
        // timeout.
        for (ENetPeer& peer : peers)
            enet_peer_disconnect_now(&peer, 0);
        enet_host_destroy(host);
    }

    ENetHost* host;
    std::span<ENetPeer> peers;
};

TransportClient::TransportClient(Listener listener) : m_listener(std::move(listener)) {}

TransportClient::~TransportClient() = default;

void TransportClient::Start() {
    if (!m_host)
        m_host = TransportHost::Open(nullptr, 1);
}

void TransportClient::Stop() {
    m_host.reset();
    m_state = State::Idle;
}

void TransportClient::Drop() {
    // This kind of disconnect raises no local event, so the listener hears nothing from `Drop`
    // itself.
    if (m_host)
        enet_peer_disconnect_now(&m_host->peers.front(), 0);
    m_state = State::Idle;
}

void TransportClient::Connect(const Endpoint& server, std::string_view key) {
    // The host has a single peer, which must be free before it can connect again.
    Drop();
    ENetAddress address{};
    const bool asked =
        m_host && Resolve(server, address) && enet_host_connect(m_host->host, &address, 1, PackKey(key));
    // A failure is only noted here; the next `Poll` reports it as `networkError`.
    m_state = asked ? State::Connecting : State::Failed;
}

void TransportClient::Send(std::span<const std::uint8_t> packet) {
    if (Connected())
        SendReliably(m_host->peers.front(), packet);
}

void TransportClient::Poll() {
    // A listener may stop the client, so the state is tested anew for every event.
    while (m_state != State::Idle) {
        ENetEvent event{};
        // `Failed` is tested first because there may be no host to service. `Drop` comes before
        // the listener in these branches, so a `Connect` made from the callback is not undone.
        if (m_state == State::Failed || enet_host_service(m_host->host, &event, 0) < 0) {
            Drop();
            m_listener.networkError();
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            Drop();
            m_listener.disconnected();
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // The bytes live until `Receive` returns; a listener that needs them longer must copy
            // them.
            Receive(TakePacket(event));
        } else if (event.type == ENET_EVENT_TYPE_NONE) {
            return;
        }
    }
}

void TransportClient::Receive(std::span<const std::uint8_t> packet) {
    if (Connected()) {
        // Once connected, a packet that equals `Welcome` is ordinary data. Before that, anything
        // else is ignored.
        m_listener.received(packet);
    } else if (std::ranges::equal(packet, Welcome)) {
        m_state = State::Connected;
        m_listener.connected();
    }
}

TransportServer::TransportServer(const Endpoint& address, std::string_view key, Responder responder)
    : m_key(PackKey(key)), m_responder(std::move(responder)) {
    if (ENetAddress local{}; Resolve(address, local))
        m_host = TransportHost::Open(&local, MostClients);
    // An address that does not resolve ends here too, as the host is then still null.
    if (!m_host)
        throw std::runtime_error(fmt::format("cannot listen on {}, UDP port {}", address.host, address.port));
}

TransportServer::~TransportServer() = default;

int TransportServer::Port() const {
    return m_host->host->address.port;
}

void TransportServer::Serve(std::chrono::milliseconds patience) {
    ENetEvent event{};
    // Zero means that the time ran out and a negative result that servicing failed; both just
    // return to the caller.
    if (enet_host_service(m_host->host, &event, static_cast<enet_uint32>(patience.count())) <= 0)
        return;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        // Disconnecting at once also discards whatever the stranger has sent already.
        if (event.data == m_key)
            SendReliably(*event.peer, Welcome);
        else
            enet_peer_disconnect_now(event.peer, 0);
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        if (const auto answer = m_responder(TakePacket(event)); !answer.empty())
            SendReliably(*event.peer, answer);
    }
}

} // namespace ruvenhall
