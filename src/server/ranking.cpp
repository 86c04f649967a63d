/*
 * Answers the requests in a packet from the database and returns the bytes of the replies. For
 * each request the processor calls the handler that Serve subscribed, which passes it to the
 * Answer of its type and appends the result to m_replies. Register claims a new nickname; Report
 * checks the holder and stores progress, and the list is read only after it succeeds. The calls
 * share m_replies and the prepared statements, so they must not overlap.
 */
#include "server/ranking.h"

#include "engine/console.h"
#include "foundation/string_tools.h"
#include "protocol/nickname.h"
#include "server/secrets.h"

#include <algorithm>
#include <utility>

namespace ruvenhall {

namespace {

constexpr int NeutralFlag = 255;

// `stages` counts the players on each stage, so that a rank is a sum over the stages above and not a walk
// over every player there.
constexpr const char* Schema = R"(
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS players (
        nickname TEXT PRIMARY KEY NOT NULL,
        nick_time INTEGER NOT NULL,
        stage INTEGER NOT NULL,
        flag INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS players_by_stage ON players (stage DESC);
    CREATE TABLE IF NOT EXISTS stages (stage INTEGER PRIMARY KEY, players INTEGER NOT NULL);
    CREATE TRIGGER IF NOT EXISTS player_joins AFTER INSERT ON players BEGIN
        INSERT INTO stages VALUES (new.stage, 1) ON CONFLICT DO UPDATE SET players = players + 1;
    END;
    CREATE TRIGGER IF NOT EXISTS player_moves AFTER UPDATE OF stage ON players BEGIN
        INSERT INTO stages VALUES (new.stage, 1) ON CONFLICT DO UPDATE SET players = players + 1;
        UPDATE stages SET players = players - 1 WHERE stage = old.stage;
        DELETE FROM stages WHERE stage = old.stage AND players = 0;
    END;
    CREATE TRIGGER IF NOT EXISTS player_leaves AFTER DELETE ON players BEGIN
        UPDATE stages SET players = players - 1 WHERE stage = old.stage;
    END;
    COMMIT;)";

// "1.0.14" gives {1, 0, 14}, while "1.0" and "1.0.x" give nothing. Numbers are needed because, as
// text, "1.0.9" would sort after "1.0.14".
std::optional<std::array<int, 3>> ParseVersion(std::string_view text) {
    std::array<int, 3> version{};
    const auto pieces = Strings::Split(text, '.');
    if (pieces.size() != version.size())
        return std::nullopt;
    for (std::size_t place = 0; place < version.size(); ++place) {
        const auto number = Strings::ToInt(pieces[place]);
        if (!number)
            return std::nullopt;
        version[place] = *number;
    }
    return version;
}

// Countries 0 to 254 are kept; a negative one, or 255 and above, becomes NeutralFlag.
int FlagOf(const PlayerSummary& player) {
    return player.Country >= 0 && player.Country < NeutralFlag ? player.Country : NeutralFlag;
}

/// Reads a row of stage, flag and nickname.
RankDataInfo2 EntryOf(const Statement::Row& row, std::int64_t rank) {
    return {rank, row.Number(0), static_cast<std::int32_t>(row.Number(1)), row.Text(2)};
}

} // namespace

template <class Request>
void Ranking::Serve() {
    // The handler holds this, so the object has to stay where it was built.
    m_processor.Subscribe<Request>([this](const Request& request) { m_replies.Write(Answer(request)); });
}

// Members are built in the order of their declaration, so the schema has run before the statements
// are prepared. Preparing one against a missing table would throw.
Ranking::Ranking(const ServerOptions& options)
    : m_options(options),
      m_database(options.dataFolder, Schema),
      m_insert(m_database, "INSERT INTO players VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING 1"),
      m_findNickTime(m_database, "SELECT nick_time FROM players WHERE nickname = ?"),
      m_update(m_database,
               "UPDATE players SET stage = max(stage, ?2), flag = ?3 "
               "WHERE nickname = ?1 AND (stage < ?2 OR flag != ?3)"),
      m_findEntry(m_database,
                  "SELECT stage, flag, nickname, "
                  "(SELECT 1 + ifnull(sum(players), 0) FROM stages WHERE stage > own.stage) "
                  "FROM players AS own WHERE nickname = ?"),
      m_findTop(m_database, "SELECT stage, flag, nickname FROM players ORDER BY stage DESC, rowid LIMIT ?") {
    // An empty optional compares below every version, so an unreadable minimum would let all games
    // in.
    if (!ParseVersion(options.minimumVersion))
        throw std::invalid_argument("the minimum version must be three numbers, such as 1.0.14");
    Serve<RequestCheckServerVersionData_v32>();
    Serve<RequestRankData_v32>();
    Serve<RequestReflashRankData_v32>();
    Serve<RequestRankListData_v32>();
}

std::vector<std::uint8_t> Ranking::Answer(std::span<const std::uint8_t> packet) {
    try {
        m_processor.ReadAll(packet);
    } catch (const BadMessage&) {
        // Anyone with the key can send these, and could fill a log with them.
    } catch (const std::exception& error) {
        Console::Error(error.what());
    }
    // Hands over whatever was written before a failure and leaves the writer empty, so that no
    // reply leaks into the next packet's answer.
    return std::exchange(m_replies.bytes, {});
}

ResponseCheckServerVersion_v32 Ranking::Answer(const RequestCheckServerVersionData_v32& request) const {
    return {Reply(Accepts(request) ? ErrorCode::Success : ErrorCode::LowVersion)};
}

ResponseInputData_v32 Ranking::Answer(const RequestRankData_v32& request) {
    // The time is the holder's only proof, so it is moved by up to an hour, to the tick, where nobody who saw
    // the name appear could guess it.
    const auto nickTime =
        m_options.clock().Ticks() + 1 + static_cast<std::int64_t>(SecretNumber(TimeSpan::TicksPerHour));
    const ErrorCode code = Register(request, nickTime);
    // Success returns the nickname's time, which the game must send with each later report; a
    // refusal carries the clock's time instead.
    return {code == ErrorCode::Success ? RankingResponse{code, nickTime} : Reply(code)};
}

ResponseReflashRankData_v32 Ranking::Answer(const RequestReflashRankData_v32& request) {
    return {Reply(Report(request))};
}

ResponseRankListData_v32 Ranking::Answer(const RequestRankListData_v32& request) {
    // Reporting first means that the ranks below already count the stage sent with this request.
    ResponseRankListData_v32 reply{Reply(Report(request))};
    RankDataInfo& list = reply.RankDataInfo;
    list.MyRank.Rank = RankDataInfo2::Unranked;
    if (reply.ErrorCode == ErrorCode::Success) {
        list.TopRankList = TopList();
        // Column 3 is one more than the number of players on higher stages. With two players on
        // stage 90 and three on stage 80, those on 80 get rank 3. On the highest stage the sum is
        // NULL, which ifnull turns into 0, giving rank 1.
        m_findEntry.With(request.NickName).Run([&list](const Statement::Row& row) {
            list.MyRank = EntryOf(row, row.Number(3));
        });
        list.NextChangeTime = DateTime(reply.ServerTimeTicks) + ListLifetime;
    }
    return reply;
}

RankingResponse Ranking::Reply(ErrorCode code) const {
    return {code, m_options.clock().Ticks()};
}

bool Ranking::Accepts(const AppIdentity& app) const {
    // A game whose version cannot be read compares as lower than any minimum, and is refused even
    // at 0.0.0.
    return ParseVersion(app.Version) >= ParseVersion(m_options.minimumVersion);
}

ErrorCode Ranking::Register(const PlayerSummary& player, std::int64_t nickTime) {
    const std::string& name = player.NickName;
    if (!Accepts(player))
        return ErrorCode::LowVersion;
    if (name.empty() || !IsWellFormedNickname(name) || ContainsAnyWord(name, m_options.forbiddenWords))
        return ErrorCode::BlockData2;
    if (player.HighStage <= 0)
        return ErrorCode::NoRegisterData;
    // RETURNING gives a row only if the name was free, so one statement both tests and claims it,
    // with no gap for another connection.
    const bool inserted = m_insert.With(name, nickTime, player.HighStage, FlagOf(player)).Run() > 0;
    return inserted ? ErrorCode::Success : ErrorCode::SameNickname;
}

ErrorCode Ranking::Report(const PlayerSummary& player) {
    if (!Accepts(player))
        return ErrorCode::LowVersion;
    std::optional<std::int64_t> nickTime;
    m_findNickTime.With(player.NickName).Run([&](const Statement::Row& row) { nickTime = row.Number(0); });
    if (!nickTime)
        return ErrorCode::NoRegisterData;
    // Never DifferentData2, which would hand a stranger the right time.
    if (*nickTime != player.NickTime)
        return ErrorCode::DifferentData;
    // The stage only rises: with 50 stored, a report of 40 leaves 50 but still stores a changed
    // flag. The player_moves trigger then runs as well, adding and removing one on the same stage.
    // A report that changes nothing matches no row and writes nothing.
    m_update.With(player.NickName, player.HighStage, FlagOf(player)).Run();
    return ErrorCode::Success;
}

std::vector<std::string> Ranking::TopList() {
    std::vector<std::string> list;
    RankDataInfo2 entry;
    m_findTop.With(ListLength).Run([&](const Statement::Row& row) {
        // Stages 90, 90 and 80 get ranks 1, 1 and 3: a tie repeats the previous row's rank, and
        // the next stage takes its place in the list. This agrees with the rank that m_findEntry
        // computes.
        const bool tied = !list.empty() && row.Number(0) == entry.Stage;
        entry = EntryOf(row, tied ? entry.Rank : std::ssize(list) + 1);
        list.push_back(entry.ToJson());
    });
    return list;
}

} // namespace ruvenhall
