/*
 * Tests how a script line is cut into words and how a name in it finds something on the screen.
 * `SplitWords` works on text alone; the screen tests first open a small scene and then ask a
 * `Screen` about it.
 */
#include "driver/script.h"

#include "driver/screen.h"
#include "support/scene_fixture.h"
#include "widgets/label.h"

#include <gmock/gmock.h>

namespace ruvenhall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Screens = SceneFixture;

TEST(Scripts, AreQuotedAsInAShell) {
    // Quoted and bare parts without a space between them join into one word. A # begins a comment
    // only at the start of a word, so "d#e" keeps its own, and "" still counts as a word.
    EXPECT_THAT(SplitWords(R"( expect "Gold Label"/x 'a "b' c\ d#e "" # a comment)"),
                ElementsAre("expect", "Gold Label/x", "a \"b", "c d#e", ""));
    EXPECT_THROW(SplitWords("tap 'open"), std::runtime_error);
}

TEST_F(Screens, NamesMeanWhatIsShownFromTheTopLeft) {
    Open(R"(<Object name="Row" at="0 -100"><Label name="Text" text="low"/></Object>
        <Object name="Row" at="0 100"><Label name="Text" text="right" at="50 0"/><Label name="Text" text="left"/></Object>
        <Label name="Text" text="hidden" at="0 300" active="false"/><Label name="Text" text="parked" at="2000 300"/>)");
    const Screen screen;
    // Matches are numbered from 1, from the top down and then from the left: "left" at 0, "right"
    // at 50, then "low". The order in the scene plays no part, so the row written first is Row@2.
    // The inactive label and the one at 2000 are not counted, which leaves no fourth.
    EXPECT_EQ(screen.FindLabel("Text").text, "left");
    EXPECT_EQ(screen.FindLabel("Text@2").text, "right");
    EXPECT_EQ(screen.FindLabel("Row@2/Text").text, "low");
    EXPECT_TRUE(screen.FindAll("Text@4").empty());
}

TEST_F(Screens, ACoveredButtonCannotBeTapped) {
    // The cover is larger than the button, comes later and takes touches, so it blocks the label
    // inside the button as well.
    Open("<Button size='99'><Label/></Button><Sprite name='Cover' size='200' touch='true'/>");
    for (const char* name : {"Button", "Label"})
        EXPECT_THAT([&] { Screen().TapPoint(name); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("\"Cover\" would take the touch")));
}

} // namespace
} // namespace ruvenhall
