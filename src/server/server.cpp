/*
 * Joins the ranking and the support desk to the network. Packets go from the transport to
 * Ranking::Answer on one thread that Running owns, while HTTP bodies go through a Route, which
 * reads the record, asks the desk and writes its answer. Constructing Running starts everything,
 * and destroying it stops everything.
 */
#include "server/server.h"

#include "engine/console.h"
#include "platform/http.h"
#include "platform/transport.h"
#include "server/ranking.h"
#include "server/support_desk.h"

#include <fmt/core.h>

#include <thread>

namespace ruvenhall {

namespace {

/// How soon the ranking's thread notices that it should stop.
constexpr std::chrono::milliseconds StopDelay{25};

// The handler keeps a reference to the desk, which must therefore outlive the HTTP server.
template <class Request>
HttpServer::Routes::value_type Route(SupportDesk& desk) {
    return {Request::Path, [&desk](const std::string& body) {
                // The desk refuses an empty request, and so whatever cannot be read.
                const Request request = ReadSupportRecord<Request>(body).value_or(Request());
                try {
                    return WriteSupportRecord(desk.Answer(request));
                } catch (const std::runtime_error& error) {
                    Console::Error(error.what());
                    // The caller still gets a well-formed refusal, while the reason stays in the
                    // server's log.
                    return WriteSupportRecord(desk.Answer(Request()));
                }
            }};
}

} // namespace

struct Server::Running {
    explicit Running(const ServerOptions& options)
        : ranking(options),
          desk(options.dataFolder),
          transport({options.bindAddress, options.rankingPort}, options.key,
                    [this](std::span<const std::uint8_t> packet) { return ranking.Answer(packet); }),
          http({options.bindAddress, options.supportPort}, SupportContentType,
               {Route<RequestCsNameCreate>(desk), Route<RequestCsReward>(desk)}),
          thread([this](const std::stop_token& stop) {
              while (!stop.stop_requested())
                  transport.Serve(StopDelay);
          }) {}

    // The order matters: members are destroyed from the last to the first. The thread is stopped
    // and joined before the transport it uses goes, and both servers go before the ranking and the
    // desk that their handlers call.
    Ranking ranking;
    SupportDesk desk;
    TransportServer transport;
    HttpServer http;
    std::jthread thread;
};

Server::Server(const ServerOptions& options)
    : m_host(options.bindAddress), m_running(std::make_unique<Running>(options)) {}

// Defined here because unique_ptr can delete Running only where the type is complete.
Server::~Server() = default;

Endpoint Server::RankingEndpoint() const {
    // The transport is asked, not the options, since a port of 0 there means that the real one was
    // chosen on opening.
    return {m_host, m_running->transport.Port()};
}

Endpoint Server::SupportEndpoint() const {
    return {m_host, m_running->http.Port()};
}

std::string Server::Address() const {
    return fmt::format("{}:{}:{}", m_host, RankingEndpoint().port, SupportEndpoint().port);
}

} // namespace ruvenhall
