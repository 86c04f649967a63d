/*
 * Tests the game's side of the network: Client for the ranking, BillingMgr for the support
 * service, and HttpPost on its own. The other end is the embedded server, a bare TransportServer
 * or a small HTTP server with fixed answers, and UsePort points the game at the latter two. Client
 * makes progress when GetDataConnect is called, which the tests do in a loop, and its replies
 * arrive in RecordingFlows.
 */
#include "platform/http.h"
#include "protocol/ranking_messages.h"
#include "server/support_desk.h"
#include "services/billing_mgr.h"
#include "services/client.h"
#include "services/online_port.h"
#include "services/server_locator.h"
#include "services_fixture.h"
#include "support/wait_until.h"

#include <fmt/core.h>
#include <httplib.h>

#include <filesystem>
#include <future>
#include <thread>

namespace ruvenhall {
namespace {

struct RecordingFlows : OnlinePort {
    RecordingFlows() { Connect(); }

    void ServerConnected() override { ++connections; }
    // Keeps the address and not a copy, so the pointer holds only as long as the client keeps that
    // reply. Null means that no answer of this kind has come.
    void NicknameAnswered(const ResponseInputData_v32& reply) override { nickname = &reply; }
    void RankListAnswered(const ResponseRankListData_v32& reply) override { list = &reply; }
    void VersionAnswered(const ResponseCheckServerVersion_v32& reply) override { version = &reply; }

    int connections = 0;
    const ResponseInputData_v32* nickname = nullptr;
    const ResponseRankListData_v32* list = nullptr;
    const ResponseCheckServerVersion_v32* version = nullptr;
};

struct NetworkTest : ServicesFixture {
    static void UsePort(int port) { ServerLocator::Instance().Use(fmt::format("127.0.0.1:{0}:{0}", port)); }

    void PollUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(WaitUntil([&] {
            // ownServer shares the test's thread, so it must get its turn in each round; otherwise
            // the client would wait for an answer that nobody sends.
            if (ownServer)
                ownServer->Serve({});
            client.GetDataConnect();
            return done();
        }));
    }
    void Settle() {
        PollUntil([this] { return !client.Busy(); });
    }

    RecordingFlows flows;
    Client& client = Client::Instance();
    std::optional<TransportServer> ownServer;
};

TEST_F(NetworkTest, TheEmbeddedServerStartsWhenNeededAndServesAcrossAStop) {
    RequestRankData_v32 registration;
    registration.NickName = "Ann";
    registration.HighStage = 12;
    player.GetFilterList();
    // Before Start, neither polling nor ReConnect may open a connection or create the server's
    // folder, and sending is refused.
    client.GetDataConnect();
    client.ReConnect();
    EXPECT_FALSE(client.SendReliableOrdered(registration));
    EXPECT_FALSE(std::filesystem::exists(data.Path() + "/Server"));

    client.Start();
    Settle();
    EXPECT_TRUE(client.SendReliableOrdered(registration));
    Settle();
    ASSERT_TRUE(flows.nickname);

    client.Stop();
    // Stop ends the connection but keeps the peer, which lets ReConnect resume. The registration
    // made before it must still be there.
    EXPECT_TRUE(client.IsPeer());
    EXPECT_FALSE(client.CheckConnect());
    client.ReConnect();
    Settle();
    RequestRankListData_v32 request{registration};
    // The ticks from the registration reply prove that the nickname is Ann's; a list request
    // without them would be refused.
    request.NickTime = flows.nickname->ServerTimeTicks;
    client.SendReliableOrdered(request);
    Settle();
    ASSERT_TRUE(flows.list);
    EXPECT_EQ(flows.list->RankDataInfo.MyRank, (RankDataInfo2{1, 12, 0, "Ann"}));
    // The times match exactly because the embedded server reads the same clock as the game.
    EXPECT_EQ(flows.list->ServerTimeTicks, DateTime::Now().Ticks());
    EXPECT_EQ(flows.connections, 2);

    // It checks a name against the game's own word lists too.
    registration.NickName = "x" + player.Filter_US.at(0);
    client.SendReliableOrdered(registration);
    Settle();
    EXPECT_EQ(flows.nickname->ErrorCode, ErrorCode::BlockData2);
}

TEST_F(NetworkTest, TheClientTakesWhatIsSoundOfAPacketAndNoticesADisconnect) {
    MessageWriter replies;
    // One packet carries four replies. The first sets the nickname time to 77, the second is a
    // success and leaves it alone, and the third has an impossible time of -1. Reading stops
    // there, so 77 stays and the sound version reply behind it is not delivered.
    replies.Write(ResponseReflashRankData_v32{{ErrorCode::DifferentData2, 77}});
    replies.Write(ResponseReflashRankData_v32{{ErrorCode::Success, 88}});
    replies.Write(ResponseReflashRankData_v32{{ErrorCode::DifferentData2, -1}});
    replies.Write(ResponseCheckServerVersion_v32());
    // The handler refers to the local replies, so the reset below must destroy this server before
    // the test returns.
    ownServer.emplace(Endpoint{Loopback}, BuildSettings::ConnectionKey, [&](auto) { return replies.bytes; });
    UsePort(ownServer->Port());

    client.Start();
    Settle();
    client.SendReliableOrdered(RequestReflashRankData_v32());
    Settle();
    EXPECT_EQ(player.RankingNicknameTime.Ticks(), 77);
    EXPECT_FALSE(flows.version);

    ownServer.reset();
    PollUntil([this] { return !client.IsPeer(); });
}

TEST_F(NetworkTest, AServerThatNeverAnswersKeepsTheClientBusyOnlyAsLongAsAFlowWaits) {
    // Never told to serve, so it holds the port but answers nothing, not even the attempt to
    // connect.
    const TransportServer deaf({Loopback}, BuildSettings::ConnectionKey, {});
    UsePort(deaf.Port());
    client.Start();
    EXPECT_TRUE(client.Busy());
    // Steps the game's own time instead of using Settle: 720 frames, which is twelve seconds at
    // sixty a second, outlast the flow's wait.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        Step();
        client.GetDataConnect();
    }
    EXPECT_FALSE(client.Busy() || client.CheckConnect());
    EXPECT_EQ(flows.connections, 0);

    // In turn: a port is missing, the host is empty, a port is 0, a port exceeds 65535, and the
    // ports are not numbers.
    for (const char* address : {"host:1", ":1:2", "host:0:2", "host:1:65536", "host:a:b"})
        EXPECT_THROW(ServerLocator::Instance().Use(address), std::invalid_argument) << address;
}

TEST_F(NetworkTest, TheSupportIdIsIssuedAndItsRewardsComeOnce) {
    Object::Create("Billing").Add<BillingMgr>();
    BillingMgr::Instance->start_CsNameCreate();
    // Opens the embedded server's folder a second time to queue the reward as an operator would;
    // the id must have been issued first, or QueueReward fails.
    ASSERT_TRUE(SupportDesk(data.Path() + "/Server").QueueReward(player.QuillomarUserId, 212));

    const auto rewards = BillingMgr::CheckAndGetReward();
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->at(0).value, 212);
    EXPECT_FALSE(BillingMgr::CheckAndGetReward());
}

TEST_F(NetworkTest, ASupportServiceThatFailsChangesNothing) {
    // A success that names no id and lists no reward changes nothing either.
    for (const char* body : {"", "<html>", R"({"result":2,"csName":"X","rewards":[{"value":7}]})",
                             R"({"result":0,"csName":"","rewards":[]})"}) {
        const auto answer = [body](const std::string&) { return body; };
        // Both paths give the same body, so the one with result 2 offers a name and a reward that
        // must be ignored because of the result.
        const HttpServer service({Loopback}, "text/json",
                                 {{RequestCsNameCreate::Path, answer}, {RequestCsReward::Path, answer}});
        UsePort(service.Port());
        BillingMgr::CsNameCreate();
        EXPECT_FALSE(BillingMgr::CheckAndGetReward()) << body;
    }
    // The last of them has stopped.
    BillingMgr::CsNameCreate();
    // ServerLocator still names the last port, where nobody listens now, so this also covers a
    // connection that cannot be made.
    EXPECT_EQ(player.QuillomarUserId, "");
}

TEST(HttpPost, GivesUpOnAnAnswerThatDoesNotCome) {
    std::promise<void> released;
    const HttpServer slow({Loopback}, "text/json",
                          {{"/", [waiting = released.get_future().share()](const std::string&) {
                                waiting.wait();
                                return "late";
                            }}});
    EXPECT_FALSE(HttpPost({Loopback, slow.Port()}, "/", "text/json", "{}", std::chrono::milliseconds(50)));
    // Lets the handler return. released outlives slow, so without this the handler would still be
    // waiting while slow is destroyed.
    released.set_value();
}

TEST(HttpPost, ReadsTheBodyThatComesWithAnErrorStatus) {
    httplib::Server failing;
    failing.Post("/", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content(R"({"result":0})", "text/json");
    });
    const int port = failing.bind_to_any_port(std::string(Loopback));
    std::thread listening([&failing] { failing.listen_after_bind(); });
    // stop() is meant for a server that is already listening, so the test first waits for the
    // other thread to get there.
    while (!failing.is_running())
        std::this_thread::yield();
    EXPECT_EQ(HttpPost({Loopback, port}, "/", "text/json", "{}", std::chrono::milliseconds(3000)),
              R"({"result":0})");
    // Must come before join, because listen_after_bind returns only once the server has been
    // stopped.
    failing.stop();
    listening.join();
}

TEST_F(NetworkTest, RewardCodesAreNamedInKoreanOrElseInEnglish) {
    // Codes without a name give an empty text in both languages. 212 is ten times 213, so the
    // amount does not always grow with the code.
    const std::tuple<int, const char*, const char*> names[] = {{5, "", ""},
                                                               {7, "300 Carat", "300 보석"},
                                                               {8, "550 Jewel", "550 보석"},
                                                               {12, "17000 Jewel", "17000 보석"},
                                                               {16, "", ""},
                                                               {111, "100000 Jewel", "100000 보석"},
                                                               {112, "", ""},
                                                               {212, "100000000 Honor", "100000000 훈장"},
                                                               {213, "10000000 Honor", "10000000 훈장"},
                                                               {301, "10 SoulStone", "10 영혼석"},
                                                               {501, "", ""}};
    for (const auto& [code, english, korean] : names) {
        player.m_Language = Language::JA;
        EXPECT_EQ(BillingMgr::GetProductName(code), english);
        player.m_Language = Language::KR;
        EXPECT_EQ(BillingMgr::GetProductName(code), korean);
    }
}

} // namespace
} // namespace ruvenhall
