/*
 * Runs a whole Server inside the test process and reaches it through its two endpoints, the
 * ranking over the packet transport and the support service over HTTP. Caller is a transport
 * client that moves only when polled, while ServerTest sends random bytes through raw sockets and
 * support records through Post. Tests that send bad input finish with an ordinary request, to show
 * that the server still answers.
 */
#include "server/server.h"

#include "platform/http.h"
#include "platform/transport.h"
#include "protocol/packet_processor.h"
#include "protocol/ranking_messages.h"
#include "server/support_desk.h"
#include "support/engine_fixture.h"
#include "support/wait_until.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace ruvenhall {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// A client that notes what the server does with it.
struct Caller {
    Caller(const Server& server, std::string_view key) {
        transport.Start();
        transport.Connect(server.RankingEndpoint(), key);
        // Either outcome ends the wait, so a refused key does not have to run into the time limit;
        // the test then reads welcomed to see which it was.
        EXPECT_TRUE(PollUntil([this] { return welcomed || dropped; }));
    }

    bool PollUntil(const std::function<bool()>& done) {
        return WaitUntil([&] {
            transport.Poll();
            return done();
        });
    }

    /// Whether a version check is accepted, and is the only thing that has been answered.
    bool IsServed() {
        MessageWriter request;
        request.Write(RequestCheckServerVersionData_v32());
        transport.Send(request.bytes);
        MessageWriter accepted;
        accepted.Write(ResponseCheckServerVersion_v32());
        // received starts empty and is not cleared here, so an answer to anything sent earlier
        // would end the wait and fail the comparison. That is how a test proves its earlier
        // packets went unanswered.
        return PollUntil([this] { return !received.empty(); }) && received == accepted.bytes;
    }

    bool welcomed = false;
    bool dropped = false;
    Bytes received;
    // Declared last because its handlers write to the members above: they exist before the
    // transport does and are destroyed after it.
    TransportClient transport{
        {.connected = [this] { welcomed = true; },
         .disconnected = [this] { dropped = true; },
         .networkError = [this] { dropped = true; },
         .received = [this](auto packet) { received.assign(packet.begin(), packet.end()); }}};
};

struct ServerTest : testing::Test {
    Bytes Rubbish() {
        Bytes bytes(1 + random() % 300);
        // std::ref lets generate advance the shared engine. A copy would leave it behind, and the
        // next call would send nearly the same bytes again. The fixed seed makes each run
        // repeatable.
        std::ranges::generate(bytes, std::ref(random));
        return bytes;
    }

    /// Sends rubbish to a port, past the transport and past HTTP.
    void Pelt(int socketType, int port) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        for (int round = 0; round < 20; ++round) {
            const int raw = socket(AF_INET, socketType, 0);
            const Bytes bytes = Rubbish();
            // ASSERT_EQ needs a function that returns void, and on failure it leaves only Pelt,
            // not the test that called it.
            ASSERT_EQ(connect(raw, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            // The server may already have closed a stream it could not read; without MSG_NOSIGNAL,
            // writing to it could raise SIGPIPE and end the test process.
            EXPECT_EQ(send(raw, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
            close(raw);
        }
    }

    // A request that fails and an empty body both come back as "", so a test that expects ""
    // accepts either.
    std::string Post(std::string_view path, const std::string& body) const {
        return HttpPost(server.SupportEndpoint(), path, "text/json", body, std::chrono::seconds(20))
            .value_or("");
    }
    std::string NewId() const {
        const auto reply = Post("/request/csNameCreate", WriteSupportRecord(RequestCsNameCreate{app}));
        return ReadSupportRecord<ResponseCsNameCreate>(reply).value().csName;
    }
    std::string Rewards(const std::string& id) const {
        return Post("/request/csReward", WriteSupportRecord(RequestCsReward{app, id}));
    }

    const std::string app{BuildSettings::AppId};
    std::minstd_rand random{1};
    // Declared before server, which works in this folder, so the server is gone before the folder
    // is.
    TemporaryFolder folder;
    Server server{{.dataFolder = folder.Path(), .key = "apple"}};
};

TEST_F(ServerTest, AWrongKeyIsTurnedAway) {
    // The keys have the right length and differ in the last letter, in the first, or only in the
    // order of the letters, so comparing length, a part or a sum would let one in.
    for (const char* key : {"appld", "bpple", "elppa"}) {
        const Caller stranger(server, key);
        EXPECT_FALSE(stranger.welcomed) << key;
    }
    EXPECT_TRUE(Caller(server, "apple").IsServed());
}

TEST_F(ServerTest, RubbishDoesTheRankingNoHarm) {
    Pelt(SOCK_DGRAM, server.RankingEndpoint().port);
    Caller caller(server, "apple");
    MessageWriter whole;
    whole.Write(RequestRankData_v32());
    // length stops one byte short of the whole message, so each cut is sent from the empty packet
    // upwards but a complete registration never is.
    for (std::size_t length = 0; length < whole.bytes.size(); ++length) {
        caller.transport.Send(std::span(whole.bytes).first(length));
        caller.transport.Send(Rubbish());
    }
    EXPECT_TRUE(caller.IsServed());
}

TEST_F(ServerTest, AQueuedRewardIsHandedOnceAndOnlyToItsId) {
    const std::string id = NewId();
    const std::string other = NewId();
    // A second desk on the running server's folder: rewards queued here reach the server through
    // the stored data, not through shared objects.
    SupportDesk operatorsDesk(folder.Path());
    EXPECT_TRUE(operatorsDesk.QueueReward(id, 401));
    EXPECT_TRUE(operatorsDesk.QueueReward(id, 7));
    EXPECT_FALSE(operatorsDesk.QueueReward("NEVER-ISSUED", 7));

    const std::string none = R"({"result":0,"rewards":[]})";
    EXPECT_EQ(Rewards(other), none);
    // An id with quotes in it must be taken as plain text; it matches nobody and gets the same
    // answer as an id without rewards.
    EXPECT_EQ(Rewards("' OR ''='"), none);
    EXPECT_EQ(Rewards(id),
              R"({"result":0,"rewards":[{"type":"reward","value":401},{"type":"reward","value":7}]})");
    EXPECT_EQ(Rewards(id), none);
}

TEST_F(ServerTest, AnOperatorQueuesRewardsWhileTheServerRuns) {
    const std::string id = NewId();
    const auto queue = [this](const std::string& arguments) {
        // The paths are quoted against spaces, but the arguments are not, so that the shell splits
        // them into separate words. The result is 0 only if the program reports success.
        const std::string command = fmt::format("'{}' --data '{}' reward {} >/dev/null 2>&1",
                                                RUVENHALL_SERVER_PROGRAM, folder.Path(), arguments);
        return std::system(command.c_str());
    };
    EXPECT_EQ(queue(id + " 103 402"), 0);
    EXPECT_NE(queue("NEVER-ISSUED 103"), 0);
    EXPECT_NE(queue(id), 0);
    EXPECT_EQ(Rewards(id),
              R"({"result":0,"rewards":[{"type":"reward","value":103},{"type":"reward","value":402}]})");
}

TEST_F(ServerTest, RubbishDoesTheSupportServiceNoHarm) {
    Pelt(SOCK_STREAM, server.SupportEndpoint().port);
    for (const char* body : {"", "{", R"({"packageName":7})", R"({"packageName":"another.app"})"})
        EXPECT_EQ(Post("/request/csNameCreate", body), R"({"result":1,"csName":""})") << body;
    // A parser would have to go 100,000 levels deep here. This body and the unknown path get no
    // content, unlike the readable failures above, which still get a result of 1.
    EXPECT_EQ(Post("/request/csNameCreate", std::string(100'000, '[')), "");
    EXPECT_EQ(Post("/elsewhere", "{}"), "");
    EXPECT_FALSE(NewId().empty());
}

TEST_F(ServerTest, APortThatIsTakenIsAnError) {
    // The constructor itself must throw when either port is held by the fixture's server, so the
    // caller never gets a Server that lacks one of its services.
    EXPECT_THROW(Server({.dataFolder = folder.Path(), .rankingPort = server.RankingEndpoint().port}),
                 std::runtime_error);
    EXPECT_THROW(Server({.dataFolder = folder.Path(), .supportPort = server.SupportEndpoint().port}),
                 std::runtime_error);
}

} // namespace
} // namespace ruvenhall
