/*
 * Plays the ranking and cloud save flows through the game's own buttons and checks the messages,
 * the lists and the saved player. Ranking tests run against a real Server on a temporary folder,
 * or against a ScriptedServer that answers from a second thread with a prepared reply. Its address
 * reaches the game through the options of Play. Cloud tests need no server address: the copy lies
 * in the test's data folder and so outlasts a change of Player(). Scripts are put together from
 * the fixture's text pieces with Steps.
 */
#include "foundation/db_mgr.h"
#include "platform/transport.h"
#include "play/play_fixture.h"
#include "protocol/packet_processor.h"
#include "protocol/ranking_messages.h"
#include "server/server.h"

#include <fmt/core.h>

#include <atomic>
#include <thread>

namespace ruvenhall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A ranking server that accepts or refuses the version as it is told, and gives one answer to all else.
/// Without a verdict it answers the version check with that answer too.
class ScriptedServer {
public:
    // Port 0 lets the system choose a free port, which Option reads back. The handler keeps copies
    // of verdict and reply, because it runs long after the constructor's arguments are gone.
    template <class Reply>
    ScriptedServer(std::optional<ErrorCode> verdict, const Reply& reply)
        : m_transport({Loopback, 0}, BuildSettings::ConnectionKey,
                      [this, verdict, reply](std::span<const std::uint8_t> request) {
                          // Version checks are counted too, so a single fetch of the list makes
                          // two requests.
                          ++m_requests;
                          return Answer(request, verdict, reply);
                      }),
          m_thread([this](const std::stop_token& stop) {
              // Serving in slices of 5 ms lets the loop notice a stop request soon, so the
              // destructor does not hang on a quiet connection.
              while (!stop.stop_requested())
                  m_transport.Serve(std::chrono::milliseconds(5));
          }) {}

    // The one port is given twice, as the option takes two and this server has a single socket.
    std::string Option() const { return fmt::format("--server {0}:{1}:{1}", Loopback, m_transport.Port()); }
    /// How many requests have come in.
    int Requests() const { return m_requests; }

private:
    template <class Reply>
    static std::vector<std::uint8_t> Answer(std::span<const std::uint8_t> request,
                                            std::optional<ErrorCode> verdict, const Reply& reply) {
        // The version check is recognised by writing the same request here and comparing the
        // bytes. Anything that differs by a byte gets the prepared reply.
        MessageWriter writer;
        writer.Write(RequestCheckServerVersionData_v32{});
        const bool asksVersion = std::ranges::equal(request, writer.bytes);
        // The writer is used again for the answer. Without this the answer would begin with the
        // bytes of the request.
        writer.bytes.clear();
        if (asksVersion && verdict)
            writer.Write(ResponseCheckServerVersion_v32{{*verdict}});
        else
            writer.Write(reply);
        return writer.bytes;
    }

    // The serving thread increments this while the test thread may read it, hence the atomic.
    std::atomic<int> m_requests = 0;
    TransportServer m_transport;
    // Must stay the last member. It then starts after the transport and the counter exist, and is
    // destroyed first, which stops and joins the thread before they go.
    std::jthread m_thread;
};

/// A rank list's type hash, and then nothing that a rank list could be.
struct Rubbish {
    // Borrowing the name makes the message pass as a rank list, so the game gets as far as reading
    // the fields.
    static constexpr std::string_view Name = ResponseRankListData_v32::Name;
    static void Fields(auto&, auto& wire) {
        wire(std::int32_t{0}, std::int64_t{0}, std::int32_t{0x7FFFFFFF});
    }
};

// Holds the script pieces that the tests combine. They assume the main screen is up, which Play
// sees to. Refusals show either in a panel that stays open, read by ReadMessage, or in a passing
// line of text, read by ReadToast.
class OnlineTest : public PlayFixture {
protected:
    static constexpr std::string_view OpenList = "tap Ranking_Sprite\nuntil RankList_PopupPanel\nwait 0.5\n";
    static constexpr std::string_view ReadMessage =
        "until 'One Panel'\nwait 0.5\nprint 'One Panel/Message Label'";
    // The long wait at the end keeps the game running after the revival, since the end of the
    // script also ends the game.
    static constexpr std::string_view Revive =
        "tap 'Revival Sprite'\nwait 0.5\ntap 'Revival Start Sprite'\nwait 8";
    // The script fails if no message has come after 15 seconds, so a flow that hangs shows up as
    // an error.
    static constexpr std::string_view ReadToast =
        "until 'BGObj/Message Label' 15\nprint 'BGObj/Message Label'";

    // The name goes into the script as it is, so a name with a space must bring its own quotes.
    static std::string Register(std::string_view name) {
        return fmt::format("tap Ranking_Sprite\nwait 0.5\ntype {}\ntap Create_Sprite\n", name);
    }
    static std::string Cloud(std::string_view button) {
        return fmt::format("tap 'Option Sprite'\nwait 0.5\ntap '{} Sprite'\n", button);
    }
    // Adds a line break after each step, so steps can be written without one. A step that already
    // ends in one just leaves an empty line.
    static std::string Steps(std::initializer_list<std::string_view> steps) {
        std::string script;
        for (const std::string_view step : steps)
            script.append(step).append("\n");
        return script;
    }

    // Sets both stage records, which makes the player count as revived. Without it the ranking
    // button answers with a message and no name can be entered.
    static void HasRevivedFrom(int stage) { Player().LastHighStage = Player().m_HighStage = stage; }
};

TEST_F(OnlineTest, TwoPlayersRegisterReviveAndSeeEachOther) {
    // Declared before the server, so that the folder is removed after the server has gone.
    const TemporaryFolder serverData;
    // The lambda takes the time once, so the server's clock stands still however long the runs
    // take.
    const Server server({.dataFolder = serverData.Path(), .clock = [now = DateTime::Now()] { return now; }});
    const std::string option = "--server " + server.Address();
    const std::string_view closeList = "until RankList_PopupPanel\nwait 0.5\nkey back";

    HasRevivedFrom(25);
    Player().m_Stage = 60;
    Play(Steps({Register("Ash"), closeList, Revive}), option);
    EXPECT_EQ(Player().RankingNickname, "Ash");
    // There is a single Player(), and the next lines turn it into somebody else. These bytes keep
    // the first player for the last check.
    const std::vector<std::uint8_t> ash = Player().AllSaveBytes(false);

    SamplePlayers::Fresh();
    HasRevivedFrom(21);
    Player().m_Stage = 40;
    // The name is taken, so the first attempt ends with a message. The field still holds "Ash",
    // and typing "ley" after it makes "Ashley", which is accepted.
    EXPECT_THAT(
        Play(Steps({Register("Ash"), ReadToast, "type ley", "tap Create_Sprite", closeList, Revive}), option),
        ElementsAre(DBMgr::GetText("1000000984")));

    const std::string_view readList = R"(
        print "Rank Row@1/MyNickName_Label"
        print "Rank Row@1/MyScore_Label"
        print "Rank Row@2/MyNickName_Label"
        print "Rank Row@2/MyScore_Label"
        print "My Rank/MyRank_Label")";
    EXPECT_THAT(Play(Steps({OpenList, readList}), option), ElementsAre("Ash", "60", "Ashley", "40", "2"));
    // Back to the first player. Play saves this state over the other one, and the same list must
    // now give the own rank as 1 instead of 2.
    Player().AllLoad(ash, false);
    EXPECT_THAT(Play(Steps({OpenList, readList}), option), ElementsAre("Ash", "60", "Ashley", "40", "1"));
}

TEST_F(OnlineTest, ANicknameNeedsARevivalAndIsCheckedBeforeItIsSent) {
    EXPECT_THAT(Play(Steps({"tap Ranking_Sprite", ReadToast})), ElementsAre(DBMgr::GetText("1000000986")));

    HasRevivedFrom(30);
    // Fills the word list from which the last case takes its first entry; at(0) throws if the list
    // is empty.
    Player().GetFilterList();
    // The first name contains a space, the second has 11 characters, and the third is a word from
    // the filter list.
    const std::pair<std::string, const char*> cases[]{{"'two words'", "1000000972"},
                                                      {"ElevenChars", "1000000972"},
                                                      {Player().Filter_US.at(0), "1000000973"}};
    for (const auto& [name, text] : cases)
        EXPECT_THAT(Play(Steps({Register(name), ReadToast})), ElementsAre(DBMgr::GetText(text))) << name;
    EXPECT_EQ(Player().RankingNickname, "");
}

TEST_F(OnlineTest, TheCreateButtonIsCoveredWhileTheNameIsEmptyAndEveryOpeningStartsEmpty) {
    HasRevivedFrom(30);
    const Answers answers = Play(R"(
        tap Ranking_Sprite
        wait 0.5
        tree Create_Sprite
        type Ash
        tree Create_Sprite
        tap "RankCreate_PopupPanel/Esc Sprite"
        tap Ranking_Sprite
        wait 0.5
        tree Create_Sprite
    )");
    std::vector<std::string> trees;
    // Answers arrive as single lines. A line that starts with Create_Sprite is the root of a new
    // tree, and the lines after it belong to that tree until the next root.
    for (const std::string& line : answers) {
        if (line.starts_with("Create_Sprite"))
            trees.emplace_back();
        trees.back() += line + "\n";
    }
    ASSERT_EQ(trees.size(), 3);
    const auto touchable = HasSubstr("[Skin_ButtonGreen] touch");
    EXPECT_THAT(trees[0], testing::AllOf(HasSubstr("Create_Cover"), Not(touchable)));
    EXPECT_THAT(trees[1], testing::AllOf(Not(HasSubstr("Create_Cover")), touchable));
    // Equal trees mean that the name typed before closing was dropped and the button is covered
    // again.
    EXPECT_EQ(trees[2], trees[0]);
}

TEST_F(OnlineTest, APickedFlagShowsAtOnceAndReachesTheList) {
    HasRevivedFrom(30);
    const Answers answers = Play(R"(
        tap Ranking_Sprite
        wait 0.5
        tap ChangeFlag_Sprite
        wait 0.5
        tap "Flag Row@3/Icon Texture 0"
        key back
        tree Flag_Texture
        type Ash
        tap Create_Sprite
        until "Rank Row"
        wait 0.5
        tree "Rank Row/Flag_Texture"
        tap ChangeFlag_Sprite
        wait 0.5
        tap "Flag Row@2/Icon Texture 7"
        key back
        tree "My Rank/Flag_Texture"
    )");
    // The numbers follow from rows of eight, counted from 1: row 3, icon 0 is 2 * 8 + 0 + 1 = 17,
    // and row 2, icon 7 is 1 * 8 + 7 + 1 = 16.
    EXPECT_THAT(answers, ElementsAre(HasSubstr("[flag/17]"), HasSubstr("[flag/17]"), HasSubstr("[flag/16]")));
    EXPECT_EQ(Player().RankingFlag, 16);
}

TEST_F(OnlineTest, TheListTrustsNothingThatTheServerSends) {
    ResponseRankListData_v32 reply;
    // The first entry is not valid JSON and must give no row. The second has a flag number of 9999
    // and colour markup in the name: it is shown with flag 255 and with the markup as plain text.
    // The unranked own entry becomes a dash.
    reply.RankDataInfo = {{"{broken", RankDataInfo2{4, 9, 9999, "[FF0000]Eve"}.ToJson()},
                          {RankDataInfo2::Unranked}};
    const ScriptedServer server(ErrorCode::Success, reply);
    Player().RankingNickname = "Ash";
    EXPECT_THAT(Play(Steps({OpenList, "print 'Rank Row/MyNickName_Label'", "tree 'Rank Row/Flag_Texture'",
                            "print 'My Rank/MyRank_Label'"}),
                     server.Option()),
                ElementsAre("[FF0000]Eve", HasSubstr("[flag/255]"), "-"));
}

TEST_F(OnlineTest, AListThatIsStillCurrentOpensAgainWithoutAskingTheServer) {
    // Each run asks for the version and the list first; a list whose time has passed is asked for again.
    const std::pair<DateTime, int> cases[]{{DateTime(2999, 1, 1), 2}, {DateTime(), 3}};
    Player().RankingNickname = "Ash";
    for (const auto& [nextChange, requests] : cases) {
        ResponseRankListData_v32 reply;
        reply.RankDataInfo = {{}, {7, 60, 1, "Ash"}, nextChange};
        // A new server for each case starts the count at zero again.
        const ScriptedServer server(ErrorCode::Success, reply);
        EXPECT_THAT(
            Play(Steps({OpenList, "key back", OpenList, "print 'My Rank/MyRank_Label'"}), server.Option()),
            ElementsAre("7"));
        EXPECT_EQ(server.Requests(), requests);
    }
}

TEST_F(OnlineTest, EachRefusalEndsWithItsMessage) {
    using enum ErrorCode;
    // Holds the verdict on the version check, the code in the list's reply, how to read the
    // message, and its text. LowVersion opens a panel when it comes from the version check but a
    // toast when it comes with the list.
    const std::tuple<ErrorCode, ErrorCode, std::string_view, const char*> cases[]{
        {LowVersion, Success, ReadMessage, "1000000991"},
        {Success, LowVersion2, ReadMessage, "1000000991"},
        {Success, LowVersion, ReadToast, "1000000991"},
        {Success, BlockData, ReadToast, "1000000976"},
        {Success, BlockData2, ReadToast, "1000000993"},
        {Success, DifferentData, "until Create_Sprite\nprint NickNameBG_Label_defalt", "1000002655"},
    };
    // Set once for the whole loop. The refusals before the last need the name to be kept, or the
    // button would open the registration instead. DifferentData drops it and therefore comes last.
    Player().RankingNickname = "Ash";
    for (const auto& [verdict, code, read, text] : cases) {
        const ScriptedServer server(verdict, ResponseRankListData_v32{{code}});
        EXPECT_THAT(Play(Steps({"tap Ranking_Sprite", read}), server.Option()),
                    ElementsAre(DBMgr::GetText(text)));
    }
    EXPECT_EQ(Player().RankingNickname, "");
}

TEST_F(OnlineTest, WithoutAGoodAnswerEveryFlowEndsAndTheGameGoesOn) {
    // The temporary server is destroyed at the end of this statement, so the option names an
    // address where nobody listens any more.
    const std::string stopped = ScriptedServer(ErrorCode::Success, Rubbish()).Option();
    // This one passes the version check and then sends rubbish. The next has no verdict, so even
    // its version check is answered with rubbish.
    const ScriptedServer garbling(ErrorCode::Success, Rubbish());
    const ScriptedServer babbling(std::nullopt, Rubbish());
    const std::tuple<std::string, std::string, std::string> cases[]{
        {stopped, "Ash", "tap Ranking_Sprite"},
        {garbling.Option(), "Ash", "tap Ranking_Sprite"},
        {babbling.Option(), "Ash", "tap Ranking_Sprite"},
        {stopped, "", Register("Ash")},
        {garbling.Option(), "", Register("Ash")},
        {stopped, "", Cloud("Save")},
        {stopped, "", Cloud("Load")},
        {babbling.Option(), "", Cloud("Save")},
        {babbling.Option(), "", Cloud("Load")},
        // The upload goes on without a word, until the version check is not answered.
        {babbling.Option(), "Ash", std::string(Revive)},
    };
    for (const auto& [option, nickname, start] : cases) {
        // Set anew in each round, because Play has replaced Player() with the save of the round
        // before.
        HasRevivedFrom(30);
        Player().m_Stage = 60;
        Player().RankingNickname = nickname;
        const Answers answers = Play(Steps({start, ReadToast, "wait 1\ntree"}), option);
        EXPECT_EQ(answers.at(0), DBMgr::GetText("1000000977")) << start;
        // The full tree is printed a second after the message. A loading panel left in it would
        // mean that the flow never finished.
        EXPECT_THAT(answers, testing::Each(testing::Not(HasSubstr("Small Loading Panel")))) << start;
    }
}

TEST_F(OnlineTest, ASaveGoesToTheCloudAndComesBackOnAFreshProfile) {
    SamplePlayers::Late();
    const int teamLevel = Player().m_SoldierTeamLevel;
    const BigInteger carat = Player().m_Carat_New;
    EXPECT_THAT(Play(Steps({Cloud("Save"), ReadMessage})), ElementsAre(DBMgr::GetText("1000000813")));

    // This replaces the player but not the cloud copy, which stays in the data folder.
    SamplePlayers::Fresh();
    const std::string_view summary = "until CloudPanel\nwait 0.5\nprint 'Message Label1'";
    EXPECT_THAT(Play(Steps({Cloud("Load"), summary, "tap 'CloudPanel/No Sprite'"})),
                ElementsAre(HasSubstr(fmt::format("Team Level: {}", teamLevel))));
    // Declining must leave the fresh player as it was, although the summary had already been read
    // from the copy.
    EXPECT_NE(Player().m_SoldierTeamLevel, teamLevel);

    const Answers answers = Play(Steps({Cloud("Load"), summary, "tap 'CloudPanel/Yes Sprite'", ReadMessage,
                                        "print 'Player Soldier Team Level Label'"}));
    // The summary was checked above, so any text will do here. The level label shows that the
    // running game has taken over the loaded player, without a restart.
    EXPECT_THAT(answers, ElementsAre(testing::_, DBMgr::GetText("1000000811"), std::to_string(teamLevel)));
    EXPECT_EQ(Player().m_Carat_New, carat);
}

TEST_F(OnlineTest, AGameLoadedInTheMiddleOfTheTutorialTakesTheGuideAway) {
    SamplePlayers::Late();
    Play(Steps({Cloud("Save"), ReadMessage}));

    SamplePlayers::Fresh();
    // Starts the tutorial from its beginning. The script waits for the pointing finger first, so
    // that a guide is really on screen when the load happens.
    Player().m_Tutorial = 0;
    const Answers shown = Play(Steps(
        {"until 'Finger Sprite'", Cloud("Load"), "until CloudPanel\nwait 0.5", "tap 'CloudPanel/Yes Sprite'",
         ReadMessage, "tap 'One Panel/Yes Sprite'\ntap 'Option Panel/Esc Sprite'\nwait 2\ntree"}));
    EXPECT_THAT(shown, Not(Contains(HasSubstr("Helper Panel"))));
    EXPECT_THAT(shown, Not(Contains(HasSubstr("Finger Sprite"))));
    // Fourteen bits set, one for each step that the loaded save has behind it.
    EXPECT_EQ(Player().m_Tutorial, 0b11'1111'1111'1111);
}

TEST_F(OnlineTest, AnEmptyCloudIsReportedAsSoonAsItHasBeenRead) {
    // The limit of 5 makes the script fail if the message comes late.
    EXPECT_THAT(
        Play(Steps({Cloud("Load"), "until 'One Panel' 5\nwait 0.5\nprint 'One Panel/Message Label'"})),
        ElementsAre(DBMgr::GetText("1000000812")));
}

TEST_F(OnlineTest, ADamagedCloudCopyChangesNothingAndCanBeSavedOver) {
    data.Write("SavedGames/SaveFile", "This is no save at all.");
    Player().m_Carat_New = 77;
    EXPECT_THAT(Play(Steps({Cloud("Load"), ReadMessage})), ElementsAre(DBMgr::GetText("1000000812")));
    EXPECT_EQ(Player().m_Carat_New, 77);

    // A copy already exists, so saving asks first and needs the Yes tap. The first save to an
    // empty cloud, tested above, goes through without that question.
    EXPECT_THAT(
        Play(Steps({Cloud("Save"), "until CloudPanel\nwait 0.5\ntap 'CloudPanel/Yes Sprite'", ReadMessage})),
        ElementsAre(DBMgr::GetText("1000000813")));
    // Showing the carats proves that the new copy can be read again.
    EXPECT_THAT(Play(Steps({Cloud("Load"), "until 'Message Label1'\nprint 'Message Label1'"})),
                ElementsAre(HasSubstr("Carat: 77")));
}

} // namespace
} // namespace ruvenhall
