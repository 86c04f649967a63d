#pragma once

#include "platform/endpoint.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ruvenhall {

/// Posts `body` over plain HTTP and waits for the response's body, whatever its status. Gives nothing when
/// the whole of it has not come within `timeout`.
std::optional<std::string> HttpPost(const Endpoint& server, std::string_view path,
                                    std::string_view contentType, const std::string& body,
                                    std::chrono::milliseconds timeout);

/// Answers short posts on threads of its own, for as long as it exists.
class HttpServer {
public:
    /// What turns a request's body into the response's, by path. Several may run at once.
    using Routes = std::map<std::string_view, std::function<std::string(const std::string& body)>>;

    /// Throws when it cannot listen there.
    HttpServer(const Endpoint& address, std::string_view contentType, const Routes& routes);
    HttpServer(const HttpServer&) = delete;
    ~HttpServer();

    int Port() const { return m_port; }

private:
    struct Listener;

    std::unique_ptr<Listener> m_listener;
    int m_port;
};

} // namespace ruvenhall
