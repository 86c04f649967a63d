/*
 * Keeps the connection to the ranking server and counts the requests that await a reply. Start
 * registers the reply handlers and creates the transport once; after that GetDataConnect polls it
 * each frame, and its events and packets arrive in the handlers given to it. Replies pass through
 * Subscribe's wrapper, which lowers the count before OnlinePort or PlayerMgr hears of them.
 */
#include "services/client.h"

#include "engine/console.h"
#include "engine/device.h"
#include "player/player_mgr.h"
#include "protocol/ranking_messages.h"
#include "services/online_port.h"
#include "services/server_locator.h"

#include <fmt/core.h>

namespace ruvenhall {

namespace {

/// A little longer than the flows wait.
constexpr float PatienceSeconds = 11;

void ResponseInputData(const ResponseInputData_v32& reply) {
    OnlinePort::Get().NicknameAnswered(reply);
}

void ResponseRankListData(const ResponseRankListData_v32& reply) {
    OnlinePort::Get().RankListAnswered(reply);
}

void ResponseReflashRankListData_v32(const ResponseReflashRankData_v32& reply) {
    // Only this code carries a server time to keep; other replies to this request change nothing.
    if (reply.ErrorCode == ErrorCode::DifferentData2)
        PlayerMgr::Instance().RankingNicknameTime = DateTime(reply.ServerTimeTicks);
}

void ResponseCheckServerVersionData_v32(const ResponseCheckServerVersion_v32& reply) {
    OnlinePort::Get().VersionAnswered(reply);
}

} // namespace

Client::Client() : _key(BuildSettings::ConnectionKey) {}

template <class Reply>
void Client::Subscribe(void (*handler)(const Reply&)) {
    m_processor.Subscribe<Reply>([this, handler](const Reply& reply) {
        // Connect sets the count to zero, so a reply to an older request could take it below; the
        // clamp prevents that.
        m_unanswered = std::max(m_unanswered - 1, 0);
        handler(reply);
    });
}

void Client::Start() {
    if (!m_manager) {
        Subscribe(ResponseInputData);
        Subscribe(ResponseRankListData);
        Subscribe(ResponseReflashRankListData_v32);
        Subscribe(ResponseCheckServerVersionData_v32);
        m_manager.emplace(TransportClient::Listener{
            .connected = [this] { PeerConnectedEvent(); },
            .disconnected = [this] { PeerDisconnectedEvent(); },
            .networkError = [this] { NetworkErrorEvent(); },
            .received = [this](std::span<const std::uint8_t> packet) { NetworkReceiveEvent(packet); }});
    }
    Connect();
}

void Client::ReConnect() {
    if (m_manager && !CheckConnect())
        Connect();
}

void Client::Connect() {
    m_manager->Start();
    if (const auto server = ServerLocator::Instance().Ranking()) {
        _host = server->host;
        _port = server->port;
        m_manager->Connect({_host, _port}, _key);
    }
    // Replies owed by an earlier connection are no longer waited for.
    m_unanswered = 0;
    m_patience = PatienceSeconds;
}

void Client::Stop() {
    if (m_manager)
        m_manager->Stop();
}

bool Client::Busy() const {
    // With one request unanswered this holds for up to 11 s of frame time, then turns false even
    // if no reply came.
    return m_manager && m_patience > 0 && (m_manager->Connecting() || (CheckConnect() && m_unanswered > 0));
}

void Client::GetDataConnect() {
    if (!m_manager)
        return;
    if (m_patience > 0)
        m_patience -= Time::Delta();
    m_manager->Poll();
}

void Client::SendWritten() {
    ServerLocator::Instance().SetEmbeddedClock();
    m_manager->Send(m_writer.bytes);
    ++m_unanswered;
    // Each send renews the wait for all open requests.
    m_patience = PatienceSeconds;
}

void Client::PeerConnectedEvent() {
    // Set before the notice, since SendReliableOrdered drops requests without a peer and the
    // listener may want to send at once.
    m_hasPeer = true;
    OnlinePort::Get().ServerConnected();
}

void Client::PeerDisconnectedEvent() {
    m_hasPeer = false;
}

void Client::NetworkErrorEvent() {
    m_hasPeer = false;
}

void Client::NetworkReceiveEvent(std::span<const std::uint8_t> packet) {
    try {
        m_processor.ReadAll(packet);
    } catch (const BadMessage& error) {
        // A malformed packet costs a warning; the connection is kept.
        Console::Warning(fmt::format("From the ranking server, {}.", error.what()));
    }
}

} // namespace ruvenhall
