#pragma once

#include "platform/endpoint.h"
#include "server/server_options.h"

#include <memory>
#include <string>

namespace ruvenhall {

/// The ranking server and the support service, answering on threads of their own for as long as it exists.
class Server {
public:
    /// Throws when it cannot open its database or its ports.
    explicit Server(const ServerOptions& options);
    Server(const Server&) = delete;
    ~Server();

    Endpoint RankingEndpoint() const;
    Endpoint SupportEndpoint() const;
    /// "HOST:UDP:TCP", as a game is told it.
    std::string Address() const;

private:
    struct Running;

    std::string m_host;
    std::unique_ptr<Running> m_running;
};

} // namespace ruvenhall
