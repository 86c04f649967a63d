/*
 * Drives Ranking directly through its Answer overloads, with no network between. Each test gets a
 * fresh temporary folder and a clock that stands still at noon, so times compare exactly. Join
 * registers a player and keeps the reply's ticks as NickTime; Upload and List send them back to
 * show who holds the nickname.
 */
#include "server/ranking.h"

#include "support/engine_fixture.h"

namespace ruvenhall {
namespace {

const DateTime Noon(2030, 1, 1, 12);

struct RankingTest : testing::Test {
    RankingTest() { Open(); }

    // emplace destroys the current Ranking before it builds the next over the same folder, so a
    // second call within a test acts as a restart.
    void Open() {
        ranking.emplace(ServerOptions{.dataFolder = folder.Path(),
                                      .minimumVersion = "1.0.14",
                                      .forbiddenWords = {"troll"},
                                      .clock = [] { return Noon; }});
    }

    static PlayerSummary Player(const std::string& name, int stage) {
        PlayerSummary player;
        player.NickName = name;
        player.HighStage = stage;
        player.Country = 7;
        return player;
    }

    PlayerSummary Join(const std::string& name, int stage) {
        PlayerSummary player = Player(name, stage);
        const auto reply = ranking->Answer(RequestRankData_v32{player});
        EXPECT_EQ(reply.ErrorCode, ErrorCode::Success) << name;
        player.NickTime = reply.ServerTimeTicks;
        return player;
    }

    ErrorCode Upload(const PlayerSummary& player) {
        return ranking->Answer(RequestReflashRankData_v32{player}).ErrorCode;
    }
    RankDataInfo List(const PlayerSummary& player) {
        return ranking->Answer(RequestRankListData_v32{player}).RankDataInfo;
    }

    TemporaryFolder folder;
    std::optional<Ranking> ranking;
};

// As text "1.0.100" would sort before "1.0.14" and "1.0.9" after it; as numbers 100 > 14 > 9.
// "9.9", with only two parts, is refused although 9 exceeds 1.
TEST_F(RankingTest, VersionsAreComparedByTheirNumbers) {
    const std::pair<const char*, ErrorCode> cases[] = {
        {"1.0.14", ErrorCode::Success},   {"1.0.100", ErrorCode::Success}, {"2.0.0", ErrorCode::Success},
        {"1.0.9", ErrorCode::LowVersion}, {"9.9", ErrorCode::LowVersion},  {"", ErrorCode::LowVersion}};
    for (const auto& [version, code] : cases)
        EXPECT_EQ(ranking->Answer(RequestCheckServerVersionData_v32{{version}}).ErrorCode, code) << version;

    PlayerSummary old = Join("Ann", 5);
    old.Version = "1.0.13";
    EXPECT_EQ(Upload(old), ErrorCode::LowVersion);
}

TEST_F(RankingTest, ANicknameIsCheckedAgainAndGivenOnce) {
    Join("Ann", 5);
    // "atroll1" shows that a forbidden word counts inside a longer name, and Bob that a good name
    // still needs a stage above 0.
    const std::pair<PlayerSummary, ErrorCode> cases[] = {
        {Player("Ann", 9), ErrorCode::SameNickname},   {Player("", 9), ErrorCode::BlockData2},
        {Player("a');--", 9), ErrorCode::BlockData2},  {Player("ElevenChars", 9), ErrorCode::BlockData2},
        {Player("atroll1", 9), ErrorCode::BlockData2}, {Player("Bob", 0), ErrorCode::NoRegisterData}};
    for (const auto& [player, code] : cases) {
        const auto reply = ranking->Answer(RequestRankData_v32{player});
        EXPECT_EQ(reply.ErrorCode, code) << player.NickName;
        EXPECT_EQ(reply.ServerTimeTicks, Noon.Ticks());
    }
}

TEST_F(RankingTest, OnlyTheHolderOfANicknameMovesItAndNeverDown) {
    PlayerSummary ann = Join("Ann", 5);
    PlayerSummary stranger = Player("Ann", 900);
    // The clock's own noon does not pass as Ann's NickTime: the ticks given at registration differ
    // from it, and the refusal must not reveal them.
    stranger.NickTime = Noon.Ticks();
    const auto refusal = ranking->Answer(RequestRankListData_v32{stranger});
    EXPECT_EQ(refusal.ErrorCode, ErrorCode::DifferentData);
    EXPECT_NE(refusal.ServerTimeTicks, ann.NickTime);
    EXPECT_EQ(refusal.RankDataInfo.NextChangeTime, DateTime());
    EXPECT_EQ(Upload(stranger), ErrorCode::DifferentData);
    EXPECT_EQ(Upload(Player("Nobody", 1)), ErrorCode::NoRegisterData);

    ann.HighStage = 40;
    EXPECT_EQ(Upload(ann), ErrorCode::Success);
    Open();
    ann.HighStage = 20;
    // The lower stage is ignored while the country is still taken over, so the answer joins the
    // stored 40 with the new 12.
    ann.Country = 12;
    EXPECT_EQ(List(ann).MyRank, (RankDataInfo2{1, 40, 12, "Ann"}));
}

TEST_F(RankingTest, TheListHoldsTheBestHundredAndEqualStagesShareARank) {
    PlayerSummary last = Join("Last", 1);
    // Last, P2 to P120 and Twin make 121 players. P119 and Twin share rank 2, P118 gets rank 4
    // because three are ahead, and Last is ranked 121st although the list stops at 100.
    for (int stage = 2; stage <= 120; ++stage)
        Join("P" + std::to_string(stage), stage);
    Join("Twin", 119);

    const RankDataInfo list = List(last);
    ASSERT_EQ(list.TopRankList.size(), 100U);
    EXPECT_EQ(RankDataInfo2::FromJson(list.TopRankList[0]), (RankDataInfo2{1, 120, 7, "P120"}));
    EXPECT_EQ(RankDataInfo2::FromJson(list.TopRankList[1]), (RankDataInfo2{2, 119, 7, "P119"}));
    EXPECT_EQ(RankDataInfo2::FromJson(list.TopRankList[2]), (RankDataInfo2{2, 119, 7, "Twin"}));
    EXPECT_EQ(RankDataInfo2::FromJson(list.TopRankList[3])->Rank, 4);
    EXPECT_EQ(list.MyRank.Rank, 121);
    EXPECT_EQ(list.NextChangeTime, Noon.AddMinutes(1));

    last.HighStage = 118;
    // Listing also stores the raised stage: 118 ties with P118 behind three players. Newest then
    // gets 122, not 121, because Last no longer shares stage 1 with it.
    EXPECT_EQ(List(last).MyRank.Rank, 4);
    EXPECT_EQ(List(Join("Newest", 1)).MyRank.Rank, 122);
}

} // namespace
} // namespace ruvenhall
