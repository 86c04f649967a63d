#pragma once

#include "protocol/packet_processor.h"
#include "protocol/ranking_messages.h"
#include "server/database.h"
#include "server/server_options.h"

namespace ruvenhall {

/// The rules of the ranking, without the network. A player is whoever knows a nickname and the time at which
/// it was given. Players are ranked by their best stage, and those on the same stage share a rank.
class Ranking {
public:
    static constexpr int ListLength = 100;
    /// How long a game may show a list again without asking.
    static constexpr TimeSpan ListLifetime{TimeSpan::TicksPerMinute};

    /// Throws when the database cannot be opened or the minimum version is not three numbers.
    explicit Ranking(const ServerOptions& options);
    Ranking(const Ranking&) = delete;

    /// The replies to a packet's requests, up to the first that is bad or that the database fails on.
    std::vector<std::uint8_t> Answer(std::span<const std::uint8_t> packet);

    ResponseCheckServerVersion_v32 Answer(const RequestCheckServerVersionData_v32& request) const;
    ResponseInputData_v32 Answer(const RequestRankData_v32& request);
    ResponseReflashRankData_v32 Answer(const RequestReflashRankData_v32& request);
    ResponseRankListData_v32 Answer(const RequestRankListData_v32& request);

private:
    template <class Request>
    void Serve();
    RankingResponse Reply(ErrorCode code) const;
    bool Accepts(const AppIdentity& app) const;
    ErrorCode Register(const PlayerSummary& player, std::int64_t nickTime);
    /// Stores the stage and the flag, if the summary comes from the holder of its nickname.
    ErrorCode Report(const PlayerSummary& player);
    std::vector<std::string> TopList();

    ServerOptions m_options;
    PacketProcessor m_processor;
    MessageWriter m_replies;

    Database m_database;
    Statement m_insert;
    Statement m_findNickTime;
    Statement m_update;
    Statement m_findEntry;
    Statement m_findTop;
};

} // namespace ruvenhall
