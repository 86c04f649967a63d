/*
 * Checks the language and flag chosen from the device, the loading of word lists, the reporting of
 * stages and the mail link. The locale comes in through the engine's options, so each case
 * restarts with new ones before it asks.
 */
#include "rules_fixture.h"

namespace ruvenhall {
namespace {

using Locale = RulesFixture;
using Outreach = RulesFixture;

TEST_F(Locale, LanguageAndFlagFollowTheDevice) {
    using enum Language;
    // Codes are compared exactly: KR and KOR give flag 18, but kr falls to 255. Chinese also
    // depends on the country, and HK gets US.
    const std::vector<std::tuple<DeviceLocale, Language, int>> cases{
        {{"ko", "KR"}, KR, 18},   {{"ko", "KOR"}, KR, 18}, {{"ko", "kr"}, KR, 255}, {{"zh", "CN"}, ZH_T, 126},
        {{"zh", "TW"}, ZH_S, 17}, {{"zh", "HK"}, US, 175}, {{"in", "ID"}, ID, 121}, {{"id", ""}, US, 255},
        {{"en", "NG"}, US, 255},  {{"en", "NGA"}, US, 9},  {{"uk", "UK"}, UK, 103}, {{"en", "GH"}, US, 0}};
    for (const auto& [locale, language, flag] : cases) {
        EngineOptions options = Options();
        options.locale = locale;
        Restart(options);
        EXPECT_EQ(std::tuple(PlayerMgr::CheckLanguage(), PlayerMgr::CheckFlagLanguage()),
                  std::tuple(language, flag))
            << locale.language << locale.country;
    }
}

TEST_F(Locale, WordListsLoadUpToTheFirstThatIsMissing) {
    EXPECT_FALSE(player.Filter_KO.empty() || player.Filter_US.empty() || player.Filter_JA.empty());

    player.Filter_JA.clear();
    // Words end at \r\n and empty ones are dropped, so a lone \n stays inside a word. With no US
    // list written, loading stops before the Japanese one.
    content.Write("filter_ko_kr.txt", "one\r\n\r\ntwo\nthree");
    content.Write("filter_ja_jp.txt", "four");
    UseOwnContent();
    player.GetFilterList();
    EXPECT_THAT(player.Filter_KO, ElementsAre("one", "two\nthree"));
    EXPECT_THAT(player.Filter_JA, IsEmpty());
}

TEST_F(Outreach, EachHundredthStageIsReportedOnce) {
    for (const auto& [stage, milestone] :
         {std::pair{100, true}, {5000, true}, {0, false}, {-100, false}, {150, false}, {5100, false}}) {
        EXPECT_EQ(player.CheckSendAnalytics_ClearStage(stage), milestone) << stage;
        player.ChangeAnalytics_ClearStage(stage);
        EXPECT_FALSE(player.CheckSendAnalytics_ClearStage(stage));
    }
    // Higher stages were reported before, yet 200 still counts.
    EXPECT_TRUE(player.CheckSendAnalytics_ClearStage(200));
}

TEST_F(Outreach, MailLinkIsEscaped) {
    // Works on UTF-8 bytes, so é becomes two escapes.
    EXPECT_EQ(PlayerMgr::EscapeURL("a+b &=\né"), "a%2Bb%20%26%3D%0A%C3%A9");
    player.OnClickSendEmail();
    EXPECT_THAT(ports.calls,
                ElementsAre(testing::HasSubstr(
                    "?subject=%5BAOS%5D%20Ruvenhall%20-%20Bug%20Report%20%2F%20Other%20Inquiries&body=")));
}

} // namespace
} // namespace ruvenhall
