/*
 * Opens the samples scene and checks its three parts: a long list that reuses a few row objects,
 * greetings in fixed languages and a walking figure. The scene runs for half a second before each
 * test, so the list and labels are already filled. After that the tests read the objects directly
 * and use `Play` to let time pass.
 */
#include "devtools/sample_scene.h"
#include "devtools/developer_scene.h"
#include "widgets/label.h"
#include "widgets/text_table.h"

#include <gmock/gmock.h>

#include <set>

namespace ruvenhall {
namespace {

class SampleScenes : public DeveloperScene {
protected:
    SampleScenes() : DeveloperScene("Samples", "wait 0.5") {}

    // Leaves out inactive row objects, whose labels need not belong to a row on show.
    static std::vector<std::string> ShownNumbers() {
        std::vector<std::string> numbers;
        for (Object* row : FindObject("Sample List/Content").Children())
            if (row->ActiveSelf())
                numbers.push_back(row->Find<Label>("Number Label").text);
        return numbers;
    }
};

TEST_F(SampleScenes, TenThousandRowsLiveInAFewAndReachTheTwoLetterSuffixes) {
    auto& list = FindObject("Sample List").Get<ScrollGrid>();
    ASSERT_EQ(list.data.size(), std::size_t{SampleScene::RowCount});
    EXPECT_LT(FindObject("Sample List/Content").Children().size(), 10U);
    EXPECT_THAT(ShownNumbers(), testing::Contains("#1"));

    // Rows are counted from 0 here but from 1 on their labels, so index 9999 shows "#10000". The
    // wait gives the list time to fill its rows anew.
    list.ScrollToRow(SampleScene::RowCount - 1);
    Play("wait 0.1");
    EXPECT_THAT(ShownNumbers(), testing::Contains("#10000"));
    // `Contains` compares whole strings, so "#10000" does not pass for "#1".
    EXPECT_THAT(ShownNumbers(), testing::Not(testing::Contains("#1")));
    for (Object* row : FindObject("Sample List/Content").Children()) {
        if (row->Find<Label>("Number Label").text == "#10000") {
            // Digits or points, then exactly two letters, the first from a to i.
            EXPECT_THAT(row->Find<Label>("Amount Label").text, testing::MatchesRegex("[0-9.]+[a-i][a-z]"));
        }
    }
}

TEST_F(SampleScenes, EachGreetingIsInItsOwnLanguageWhateverThePlayerReads) {
    std::set<std::string> greetings;
    for (const auto& [label, language] : {std::pair{"Korean Label", "KR"},
                                          {"Thai Label", "TH"},
                                          {"Hindi Label", "HI"},
                                          {"Russian Label", "RU"}}) {
        const std::string& text = FindObject(label).Get<Label>().text;
        EXPECT_EQ(text, TextTable::GetPlain("100001", language));
        greetings.insert(text);
    }
    // Without a language, `GetPlain` gives the player's own text. The set drops duplicates, so
    // five entries mean that the four greetings differ from each other and from the player's.
    greetings.insert(TextTable::GetPlain("100001"));
    EXPECT_EQ(greetings.size(), 5U);
}

TEST_F(SampleScenes, TheKnightWalksAcrossTheField) {
    const Object& walker = FindObject("Walker");
    // A copy, because `walker` refers to the live object and its position moves on during the
    // wait.
    const float before = walker.position.x;
    Play("wait 1");
    EXPECT_GT(walker.position.x, before + 50);
    EXPECT_TRUE(FindObject("Sparks").ActiveInHierarchy());
}

} // namespace
} // namespace ruvenhall
