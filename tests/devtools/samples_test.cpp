/*
 * Tests the small samples: writing CSV rows to a file, filling a text list, and choosing a method
 * by the current state. The first two run on the engine fixture, as they need its data folder or
 * its frames, and the last needs no engine.
 */
#include "devtools/samples.h"
#include "devtools/csv_test.h"
#include "foundation/util.h"
#include "support/engine_fixture.h"
#include "widgets/label.h"
#include "widgets/text_list.h"

#include <gmock/gmock.h>

namespace ruvenhall {
namespace {

using Samples = EngineFixture;

TEST_F(Samples, CsvRowsGatherUnderOneHeaderAndAShortOneWritesNothing) {
    // A row needs four cells, and a shorter one is refused before the file comes into being.
    EXPECT_THROW(CsvTest::Write("a,b,c"), std::invalid_argument);
    EXPECT_FALSE(Util::FileExists("test.csv"));
    CsvTest::Write("a,b,c,d");
    // Only the first four cells are written, so "dropped" is lost. Cells with a quote or line
    // break are quoted, quotes inside are doubled, and the empty third cell stays empty.
    CsvTest::Write("e,say \"hi\",,two\nlines,dropped");
    EXPECT_EQ(Util::ByteToString(Util::FileToByteArray("test.csv").value()),
              "Head A,Head B,Head C,Head D\r\na,b,c,d\r\ne,\"say \"\"hi\"\"\",,\"two\nlines\"\r\n");

    CsvFileWriterEx nowhere(data.Path() + "/no/such/folder.csv", false);
    // The missing folder is reported by `Dispose`, not by the constructor.
    EXPECT_THROW(nowhere.Dispose(), std::runtime_error);
}

TEST_F(Samples, TheTextListGetsFiftyLinesInTwoColours) {
    Object& area = Object::Create("Chat Area");
    const Label& label = area.Add<Label>();
    area.Add<TextList>().maxLines = 100;
    area.Add<TextInputTest>();
    Step(2);
    EXPECT_THAT(label.text, testing::MatchesRegex("\\[FFFFFF][^\n]* 0\\[-]\n\\[AAAAAA].* 49\\[-]\n?"));
}

TEST(ExampleClass, FindsTheMethodOfItsStateOrTheDefault) {
    class Walker : public ExampleClass {
    public:
        // The name is the state, an underscore and the name later given to `ConfigureDelegate`.
        Walker() { Declare("Walk_Pace", &Walker::Walk_Pace); }
        int stride = 3;

    private:
        int Walk_Pace(int steps) { return steps * stride++; }
    } walker;
    const std::function<int(int)> standing = [](int) { return 0; };

    walker.SetCurrentState(ObjectState::Idle);
    // No "Idle_Pace" is declared, so the default answers.
    EXPECT_EQ(walker.ConfigureDelegate("Pace", standing)(2), 0);
    walker.SetCurrentState(ObjectState::Walk);
    // 2 steps times a stride of 3 give 6, and only then does the stride grow to 4, which shows
    // that the call reached `walker` itself.
    EXPECT_EQ(walker.ConfigureDelegate("Pace", standing)(2), 6);
    EXPECT_EQ(walker.stride, 4);
}

} // namespace

} // namespace ruvenhall
