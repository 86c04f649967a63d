#include "platform/http.h"

#include <fmt/core.h>
#include <httplib.h>

#include <csignal>
#include <future>
#include <thread>

namespace ruvenhall {

namespace {

constexpr std::size_t LargestRequest = std::size_t{4} << 10;
constexpr std::size_t LargestResponse = std::size_t{1} << 20;
constexpr std::size_t ServerThreads = 4;
constexpr std::chrono::seconds ServerPatience{2};

/// Adds a piece to a body, and tells whether that is still within `limit`.
bool Append(std::string& body, const char* piece, std::size_t size, std::size_t limit) {
    return body.append(piece, size).size() <= limit;
}

} // namespace

std::optional<std::string> HttpPost(const Endpoint& server, std::string_view path,
                                    std::string_view contentType, const std::string& body,
                                    std::chrono::milliseconds timeout) {
    // Writing to a server that has hung up must fail, not end the game.
    std::signal(SIGPIPE, SIG_IGN);

    httplib::Client client(server.host, server.port);
    client.set_connection_timeout(timeout);
    client.set_tcp_nodelay(true);

    std::string answer;
    httplib::Request request;
    request.method = "POST";
    request.path = path;
    request.body = body;
    request.set_header("Content-Type", std::string(contentType));
    request.content_receiver = [&answer](const char* piece, std::size_t size, std::uint64_t, std::uint64_t) {
        return Append(answer, piece, size, LargestResponse);
    };

    // The library's own limits are for each read, which a server that drips its answer would never exceed.
    auto exchange = std::async(std::launch::async, [&] { return static_cast<bool>(client.send(request)); });
    const bool inTime = exchange.wait_for(timeout) == std::future_status::ready;
    if (!inTime)
        client.stop();
    if (exchange.get() && inTime)
        return answer;
    return std::nullopt;
}

struct HttpServer::Listener {
    httplib::Server server;
    std::future<bool> listening;
};

HttpServer::HttpServer(const Endpoint& address, std::string_view contentType, const Routes& routes)
    : m_listener(std::make_unique<Listener>()), m_port(address.port) {
    httplib::Server& server = m_listener->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(ServerThreads); };
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(ServerPatience.count());
    server.set_read_timeout(ServerPatience);
    server.set_payload_max_length(LargestRequest);
    // The default would also share the port with a server that is running already.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    for (const auto& [path, handler] : routes)
        server.Post(std::string(path), [answer = handler, type = std::string(contentType)](
                                           const httplib::Request& request, httplib::Response& response,
                                           const httplib::ContentReader& read) {
            std::string body;
            const auto collect = [&body](const char* piece, std::size_t size) {
                return Append(body, piece, size, LargestRequest);
            };
            if (!request.is_multipart_form_data() && read(collect))
                response.set_content(answer(body), type);
            else
                response.status = 400;
        });

    if (m_port == 0)
        m_port = server.bind_to_any_port(address.host);
    else if (!server.bind_to_port(address.host, m_port))
        m_port = -1;
    if (m_port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}, TCP port {}", address.host, address.port));
    m_listener->listening = std::async(std::launch::async, [&server] { return server.listen_after_bind(); });
}

HttpServer::~HttpServer() {
    // A server that has not begun to listen yet would miss its stop.
    httplib::Server& server = m_listener->server;
    while (!server.is_running() &&
           m_listener->listening.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    }
    server.stop();
    m_listener->listening.wait();
}

} // namespace ruvenhall
