#pragma once

#include "foundation/singleton.h"
#include "platform/transport.h"
#include "protocol/packet_processor.h"

#include <optional>
#include <string>

namespace ruvenhall {

/// The game's one connection to the ranking server. Nothing touches the network before `Start`, and every
/// event and reply is handled inside `GetDataConnect`, from where it reaches the flows through `OnlinePort`.
class Client : public SingleTon<Client> {
public:
    Client();

    /// Opens the socket and connects.
    void Start();
    /// Connects again, unless the client is connected or was never started.
    void ReConnect();
    /// Ends the connection and closes the socket, until the next `ReConnect`. The peer stays remembered.
    void Stop();
    void Destroy() { Stop(); }

    bool CheckFirstConnect() const { return m_manager.has_value(); }
    bool CheckConnect() const { return m_hasPeer && m_manager->Connected(); }
    /// Whether a peer is remembered, connected or not.
    bool IsPeer() const { return m_hasPeer; }
    /// Whether a connection or a reply is expected and not yet overdue.
    bool Busy() const;

    /// The heartbeat's poll, once a frame.
    void GetDataConnect();

    /// Returns false, and drops the request, when no peer is remembered.
    template <class Request>
    bool SendReliableOrdered(const Request& request) {
        if (!m_hasPeer)
            return false;
        m_writer.bytes.clear();
        m_writer.Write(request);
        SendWritten();
        return true;
    }

private:
    void Connect();
    void SendWritten();
    template <class Reply>
    void Subscribe(void (*handler)(const Reply&));

    void PeerConnectedEvent();
    void PeerDisconnectedEvent();
    void NetworkErrorEvent();
    void NetworkReceiveEvent(std::span<const std::uint8_t> packet);

    PacketProcessor m_processor;
    MessageWriter m_writer;
    std::optional<TransportClient> m_manager;
    bool m_hasPeer = false;
    /// Where the server was found when the client last connected; empty before.
    std::string _host;
    int _port = 0;
    std::string _key;
    int m_unanswered = 0;
    /// The seconds of frame time for which `Busy` still expects something.
    float m_patience = 0;
};

} // namespace ruvenhall
