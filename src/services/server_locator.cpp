/*
 * Finds both endpoints on demand: a configured address fills them in advance, and a getter that
 * finds its own empty starts one embedded server to supply what is missing. That server reads its
 * time from `m_embeddedTicks`, which stands at zero until `SetEmbeddedClock` is first called and
 * moves only with further calls.
 */
#include "services/server_locator.h"

#include "constants/build_settings.h"
#include "engine/console.h"
#include "engine/device.h"
#include "foundation/string_tools.h"
#include "player/player_mgr.h"
#include "protocol/ranking_messages.h"
#include "protocol/support_records.h"
#include "server/server.h"

#include <fmt/core.h>

#include <stdexcept>

namespace ruvenhall {

ServerLocator::ServerLocator() {
    // The order matters: the first setting fills both endpoints, and the second then replaces the
    // support service's alone.
    if (!BuildSettings::ServerAddress.empty())
        Use(BuildSettings::ServerAddress);
    if (!BuildSettings::SupportHost.empty())
        m_support = {std::string(BuildSettings::SupportHost), SupportPortNumber};
}

// Defined here because destroying the `unique_ptr` needs the complete `Server`, which the header
// only declares.
ServerLocator::~ServerLocator() = default;

void ServerLocator::Use(std::string_view address) {
    const auto pieces = Strings::Split(address, ':');
    const std::string host(pieces.front());
    // "HOST" gives the usual port, and "HOST:7000:7001" gives 7000 at place 1 and 7001 at place 2.
    // Two pieces, or a port that is no number, become 0 and so fail the range check.
    const auto portAt = [&](std::size_t place, int usual) {
        const int port = pieces.size() == 1   ? usual
                         : pieces.size() == 3 ? Strings::ToInt(pieces[place]).value_or(0)
                                              : 0;
        if (host.empty() || port < 1 || port > 65535)
            throw std::invalid_argument(
                fmt::format("a server's address is HOST or HOST:UDP:TCP, not \"{}\"", address));
        return port;
    };
    const int rankingPort = portAt(1, RankingPortNumber);
    const int supportPort = portAt(2, SupportPortNumber);
    // Both ports have been checked by now, so an address that throws leaves the earlier endpoints
    // untouched.
    m_ranking = {host, rankingPort};
    m_support = {host, supportPort};
}

std::optional<Endpoint> ServerLocator::Ranking() {
    // A failed start leaves the endpoint empty, so the next call tries again.
    if (!m_ranking)
        StartEmbedded();
    return m_ranking;
}

std::optional<Endpoint> ServerLocator::Support() {
    if (!m_support)
        StartEmbedded();
    return m_support;
}

void ServerLocator::SetEmbeddedClock() {
    m_embeddedTicks = DateTime::Now().Ticks();
}

// The endpoints stay set, so asking for one afterwards does not start the server again.
void ServerLocator::StopEmbedded() {
    m_embedded.reset();
}

void ServerLocator::StartEmbedded() {
    try {
        ServerOptions options;
        options.dataFolder = Device::DataFolder() + "/Server";
        // The clock runs on the server's threads, hence the atomic. `m_embedded` is the last
        // member, so it is destroyed before the ticks it reads.
        options.clock = [this] { return DateTime(m_embeddedTicks); };
        // The server checks a nickname again, against the same lists as the nickname popup.
        const PlayerMgr& player = PlayerMgr::Instance();
        for (const auto* list : {&player.Filter_KO, &player.Filter_US, &player.Filter_JA})
            options.forbiddenWords.insert(options.forbiddenWords.end(), list->begin(), list->end());
        m_embedded = std::make_unique<Server>(options);
        m_ranking = m_embedded->RankingEndpoint();
        // A support host from the settings is kept; the embedded one only fills a gap.
        m_support = m_support.value_or(m_embedded->SupportEndpoint());
    } catch (const std::runtime_error& error) {
        Console::Error(fmt::format("The embedded server could not start: {}", error.what()));
    }
}

} // namespace ruvenhall
