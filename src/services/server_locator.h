#pragma once

#include "foundation/singleton.h"
#include "platform/endpoint.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace ruvenhall {

class Server;

/// Knows where the ranking server and the support service are. Without an address they run inside the game:
/// started when first asked for, on free loopback ports, with their database in the data folder.
class ServerLocator : public SingleTon<ServerLocator> {
public:
    /// Takes the addresses from the build's settings.
    ServerLocator();
    ~ServerLocator();

    /// Looks for both at "HOST" or "HOST:UDP:TCP" instead. Throws for any other form.
    void Use(std::string_view address);

    /// Nothing when the embedded server cannot be started.
    std::optional<Endpoint> Ranking();
    std::optional<Endpoint> Support();

    /// Gives the embedded server the device's time, which its own threads may not read.
    void SetEmbeddedClock();
    /// Ends those threads and closes the database, for the end of the game.
    void StopEmbedded();

private:
    void StartEmbedded();

    std::optional<Endpoint> m_ranking;
    std::optional<Endpoint> m_support;
    std::atomic<std::int64_t> m_embeddedTicks = 0;
    std::unique_ptr<Server> m_embedded;
};

} // namespace ruvenhall
