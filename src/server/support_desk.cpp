/*
 * Answers the two support requests from an SQLite database and queues rewards for players. A
 * request with another package name is refused before the database is touched; after that the
 * mutex guards the prepared statements, which all calls share. A reward row lives from QueueReward
 * until the request that hands it out deletes it.
 */
#include "server/support_desk.h"

#include "constants/build_settings.h"
#include "server/secrets.h"

#include <map>

namespace ruvenhall {

namespace {

constexpr ResponseObject Refused{1};

// An insert that leaves out turn gets a number above the largest present, so waiting rewards are
// numbered in the order they were queued.
constexpr const char* Schema = R"(
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS support_ids (id TEXT PRIMARY KEY NOT NULL);
    CREATE TABLE IF NOT EXISTS rewards (turn INTEGER PRIMARY KEY, support_id TEXT NOT NULL, code INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS rewards_by_id ON rewards (support_id);
    COMMIT;)";

/// Eighty bits, in signs that a player can copy into a mail without mistaking one for another.
std::string NewSupportId() {
    constexpr std::string_view signs = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::string id = "....-....-....-....";
    for (char& sign : id)
        if (sign == '.')
            sign = signs[SecretNumber(signs.size())];
    return id;
}

} // namespace

SupportDesk::SupportDesk(const std::string& dataFolder)
    : m_database(dataFolder, Schema),
      m_issue(m_database, "INSERT INTO support_ids VALUES (?)"),
      m_queue(
          m_database,
          "INSERT INTO rewards (support_id, code) SELECT id, ?2 FROM support_ids WHERE id = ?1 RETURNING 1"),
      m_handOut(m_database, "DELETE FROM rewards WHERE support_id = ? RETURNING turn, code") {}

ResponseCsNameCreate SupportDesk::Answer(const RequestCsNameCreate& request) {
    if (request.packageName != BuildSettings::AppId)
        return {Refused};
    ResponseCsNameCreate reply{{}, NewSupportId()};
    const std::scoped_lock lock(m_mutex);
    m_issue.With(reply.csName).Run();
    return reply;
}

ResponseCsReward SupportDesk::Answer(const RequestCsReward& request) {
    if (request.packageName != BuildSettings::AppId)
        return {Refused};
    // SQLite does not promise the order of RETURNING rows, so the map sorts them: turns 9 and 4 go
    // out as 4, 9.
    std::map<std::int64_t, int> codesByTurn;
    const std::scoped_lock lock(m_mutex);
    m_handOut.With(request.csName).Run([&](const Statement::Row& row) {
        codesByTurn[row.Number(0)] = static_cast<int>(row.Number(1));
    });

    ResponseCsReward reply;
    for (const auto& [turn, code] : codesByTurn)
        reply.rewards.push_back({"reward", code});
    return reply;
}

bool SupportDesk::QueueReward(const std::string& supportId, int rewardCode) {
    const std::scoped_lock lock(m_mutex);
    // For an unknown id the SELECT finds nothing, so no row is inserted or returned.
    return m_queue.With(supportId, rewardCode).Run() > 0;
}

} // namespace ruvenhall
