/*
 * Checks how text is parsed, laid out, painted and shown by the widgets that use it. The first
 * tests call TaggedText, Typesetter and Workers directly. The later ones open small scenes and
 * read the labels back, so they also cover captions, lines of two labels, the typewriter, text
 * input and text lists. Expected sizes are measured with the same Typesetter or given as bounds.
 */
#include "engine/workers.h"
#include "support/scene_fixture.h"
#include "widgets/label.h"
#include "widgets/label_line.h"
#include "widgets/text_input.h"
#include "widgets/text_layout.h"
#include "widgets/text_list.h"
#include "widgets/text_table.h"
#include "widgets/typewriter.h"

#include <algorithm>
#include <array>
#include <set>

namespace ruvenhall {
namespace {

using Texts = SceneFixture;

TEST(ColourTags, NestAndLeaveOtherBracketsAlone) {
    // Colours stack, and [-] returns to the one before: d is red again after the green c. Brackets
    // that hold no colour of six or eight hex digits stay in the text. The five spans are a, b, c,
    // d and the rest.
    const TaggedText text = TaggedText::Parse("a[FF0000]b[00ff0080]c[-]d[-][-] [Lv.3] [12345]", Color{});
    EXPECT_EQ(text.plain, "abcd [Lv.3] [12345]");
    ASSERT_EQ(text.spans.size(), 5U);
    EXPECT_EQ(text.spans[2].color, (Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(text.spans[3].color, Color::Rgb(0xFF0000));
    EXPECT_EQ(text.spans[4].color, Color{});
}

TEST(Typesetting, PaintsEachSpanInItsColourInsideTheOutline) {
    const auto set = Typesetter::Set("[FF0000]M[0000FF]M",
                                     {.font = 60, .outlineColor = Color::Rgb(0x00FF00), .outline = 4}, 1);
    // Pixels are written as alpha, red, green, blue. Only fully covered ones match exactly, so the
    // soft edges of the letters are not counted.
    for (const std::uint32_t pixel : {0xFFFF0000, 0xFF0000FF, 0xFF00FF00})
        EXPECT_GT(std::ranges::count(set->image->pixels, pixel), 200) << std::hex << pixel;
}

TEST(Typesetting, PaintsOnThePaintersWhatItWouldPaintAtOnce) {
    // Two lines and three colours, each run painted from the outlines that the layout took.
    const std::string text = "[FFCC00]Gold[-] and\n[33AAFF]Carat[-] too";
    const TextStyle style{.font = 40, .color = Color::Rgb(0xFFFFFF), .outline = 3};
    Image atOnce;
    // The reference picture, painted on this thread without a canvas.
    TextLayout(text, style).Paint(1.5f, std::string::npos, atOnce).Into(atOnce);

    Workers painters(2);
    Canvas frame;
    frame.Begin(1.5f, &painters);
    const auto set = Typesetter::Set(text, style, 1.5f, std::string::npos, &frame);
    // The pixels may be read only after this, since until then the painters may still be writing
    // them.
    painters.Finish();
    EXPECT_EQ(set->image->pixels, atOnce.pixels);
    // Guards against two blank images that would be equal as well.
    for (const std::uint32_t pixel : {0xFFFFCC00, 0xFF33AAFF, 0xFFFFFFFF})
        EXPECT_GT(std::ranges::count(atOnce.pixels, pixel), 100) << std::hex << pixel;
}

TEST(Workers, FinishEveryJobWithOrWithoutThreads) {
    // Without threads the jobs must still be done by the time Finish returns. Each job writes its
    // own element, so they need no lock.
    for (const unsigned threads : {0U, 3U}) {
        Workers painters(threads);
        std::vector<int> done(200);
        for (int& job : done)
            painters.Add([&job] { job = 1; });
        painters.Finish();
        EXPECT_EQ(std::ranges::count(done, 1), 200) << threads;
    }
}

TEST(Typesetting, HasEveryScript) {
    for (const char* text :
         {"★ ▶", "용병단", "傭兵団です", "佣兵团", "กองทหาร", "दस्ता", "Отряд їґ", "Tiếng Việt", "řłğå"})
        EXPECT_EQ(Typesetter::Measure(text, {}).missingGlyphs, 0) << text;
    // A private-use code point without a glyph shows that the count above can be something other
    // than 0.
    EXPECT_GT(Typesetter::Measure("\U0010FFF0", {}).missingGlyphs, 0);
}

TEST(Typesetting, DrawsHanCharactersInTheFaceOfTheLanguagesRegion) {
    // These differ in their strokes between Japan, Korea, the mainland and Taiwan.
    std::set<std::vector<std::uint32_t>> looks;
    for (const char* language : {"JA", "KR", "ZH_T", "ZH_S"})
        looks.insert(Typesetter::Set("今令直骨次化", {.font = 60, .language = language}, 1)->image->pixels);
    // Equal images would fall together in the set, so four entries mean that no two languages look
    // alike.
    EXPECT_EQ(looks.size(), 4U);
}

TEST(Typesetting, WrapsBeforeItShrinksAndKeepsKoreanWordsWhole) {
    // The font stays at 24, and a height above 48 shows that the text was broken into lines
    // instead.
    const SetText wrapped = Typesetter::Measure("one two three four", {.box{120, 100}, .wraps = true});
    EXPECT_TRUE(wrapped.fits && wrapped.font == 24 && wrapped.size.y > 48);

    // Without wrapping the same text must shrink, yet still use most of the 150. In a box of 30 it
    // does not fit even at its smallest.
    const SetText shrunk = Typesetter::Measure("one two three four", {.box{150, 100}});
    EXPECT_TRUE(shrunk.fits && shrunk.font < 24 && shrunk.size.x > 130);
    EXPECT_FALSE(Typesetter::Measure("one two three four", {.box{30, 100}}).fits);

    // A word too long for the line makes the text smaller rather than break in two.
    const SetText word = Typesetter::Measure("Seelensteintruhe", {.box{100, 100}, .wraps = true});
    // A height below one and a half fonts means a single line.
    EXPECT_TRUE(word.fits && word.font < 24 && word.size.y < 1.5f * word.font);

    // The first word alone must be as wide as the whole wrapped text. A break between syllables
    // would pull part of the second word up and widen the first line.
    const TextStyle korean{.box{130, 200}, .wraps = true, .language = "KR"};
    EXPECT_NEAR(Typesetter::Measure("가나다라 마바사아", korean).size.x,
                Typesetter::Measure("가나다라", korean).size.x, 8);
}

TEST_F(Texts, CaptionsFallBackToTheFirstLanguageAndThenToTheId) {
    // Text 2 has no Korean entry, so the first language's "No" is used; text 3 is in no row, so
    // its id is returned. The marks (comma) and (line) stand for characters that would break up
    // the table's rows.
    TextTable::LoadFrom("Key,US,KR\n1,Yes(comma) sir(line)!,예\n2,No,\n");
    TextTable::SetLanguage("KR");
    EXPECT_EQ(TextTable::Get("1") + TextTable::Get("2") + TextTable::Get("3"), "예No3");
    TextTable::SetLanguage("US");
    Open("<Label caption='1'/>");
    EXPECT_EQ(FindObject("Label").Get<Label>().text, "Yes, sir\n!");
}

/// Gives the line's two labels, "Word" and "Number", their texts, and tells where each sets its text in the
/// line's space.
std::array<Rect, 2> LineOf(const std::string& word, const std::string& number) {
    FindObject("Word").Get<Label>().text = word;
    FindObject("Number").Get<Label>().text = number;
    std::array<Rect, 2> boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Object& object = FindObject(i == 0 ? "Word" : "Number");
        const Label& label = object.Get<Label>();
        Vec2 offset{0, 0};
        // Adds up the positions from the label to the line, as the word has a holder in between.
        // Only x is summed, because the callers compare nothing but horizontal places. Both labels
        // must lie under an object named "Line", or the walk would run past the root.
        for (const Object* at = &object; at->name != "Line"; at = at->Parent())
            offset.x += at->position.x;
        const Rect box = label.TextBox(label.Measure());
        boxes[i] = {box.min + offset, box.max + offset};
    }
    return boxes;
}

TEST_F(Texts, ALineSetsItsLabelsASpaceApartAndShrinksThemTogether) {
    // The word lies one object deeper than the number, and both away from the line's middle, as a line may
    // find them.
    Open(R"(<Object name="Line"><labelLine width="160"/>
              <Object name="Holder" at="-40 0"><Label name="Word" font="30" align="right" size="80 40"/></Object>
              <Label name="Number" font="30" size="100 40" at="30 0"/></Object>)");
    const TextStyle style{.font = 30, .language = "US"};
    const float space = Typesetter::Measure(" ", style).size.x;

    const auto [word, number] = LineOf("Stage", "7");
    EXPECT_NEAR(number.min.x - word.max.x, space, 0.5f);
    // Both ends are measured from the line's middle, so a sum of 0 means that the pair is centred:
    // -50 and 50, for example.
    EXPECT_NEAR(word.min.x + number.max.x, 0, 0.5f);
    EXPECT_NEAR(word.Size().x, Typesetter::Measure("Stage", style).size.x, 0.5f);

    // Too wide for 160, both shrink by one share; no further than three quarters, past the width if need be.
    for (const auto& [text, shrinks, fits] :
         {std::tuple{"27000", true, true}, std::tuple{"123456789012", true, false}}) {
        SCOPED_TRACE(text);
        const auto [longWord, longNumber] = LineOf("Stage", text);
        // The width the pair would take at the full font, as one text with a space between.
        const float natural = Typesetter::Measure(std::string("Stage ") + text, style).size.x;
        const float wordFont = FindObject("Word").Get<Label>().Measure().font;
        EXPECT_EQ(wordFont, FindObject("Number").Get<Label>().Measure().font);
        EXPECT_EQ(wordFont < 30, shrinks);
        // Three quarters of 30 is 22.5; the added 1 leaves room for a font rounded down to 22.
        EXPECT_GE(wordFont + 1, 30 * 0.75f);
        EXPECT_EQ(longNumber.max.x - longWord.min.x <= 160.5f, fits);
        EXPECT_NEAR(longWord.min.x + longNumber.max.x, 0, 1);
        EXPECT_LT(longNumber.max.x - longWord.min.x, natural);
    }

    // A hidden label leaves the line, and the other stands alone in its middle.
    FindObject("Holder").SetActive(false);
    // The hidden word's box has no meaning here, so only the number's is checked.
    const auto [gone, alone] = LineOf("Stage", "7");
    EXPECT_NEAR(alone.min.x + alone.max.x, 0, 0.5f);
}

TEST_F(Texts, TheTypewriterCountsLettersNotBytes) {
    // The colour tag must not count as letters. Each of the four syllables takes three bytes in
    // UTF-8.
    Open("<Label text='[FF0000]가나다라'><typewriter speed='2'/></Label>");
    auto& typewriter = FindObject("Label").Get<Typewriter>();
    int finished = 0;
    typewriter.onFinished = [&] { ++finished; };
    typewriter.Restart();
    Advance(1.2f);
    // At 2 letters a second, 1.2 s show two letters, which are 6 bytes. All four are out after 2
    // s, so by 3.2 s the end has been reported, and only once.
    EXPECT_EQ(FindObject("Label").Get<Label>().shownBytes, 6U);
    EXPECT_EQ(finished, 0);
    Advance(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(Texts, AnInputTakesWhatTheInputMethodCommits) {
    Open("<Sprite size='300 60' touch='true'><textInput limit='3'/><Label/></Sprite>");
    const TextInput& input = FindObject("Sprite").Get<TextInput>();
    // Every event carries both a key and a text; its kind decides which of them counts.
    const auto send = [&](InputEvent::Kind kind, const char* text) {
        engine->Post({.kind = kind, .key = Key::Backspace, .text = text});
        Step();
    };
    // The field has not been tapped yet, so this text must not reach it.
    send(InputEvent::Kind::Text, "ignored");
    Tap(Middle);
    EXPECT_TRUE(Input::TextArea());

    // Text still being composed shows on the label before the cursor but is not part of the value
    // until it is committed.
    send(InputEvent::Kind::Composition, "ㄱ");
    EXPECT_EQ(input.Value(), "");
    EXPECT_EQ(FindObject("Label").Get<Label>().text, "ㄱ|");
    // Four characters arrive and the limit of 3 keeps the first three. It counts characters, as
    // these take 7 bytes.
    send(InputEvent::Kind::Text, "가b다라");
    EXPECT_EQ(input.Value(), "가b다");
    // Backspace removes the last character whole, with all three of its bytes.
    send(InputEvent::Kind::KeyDown, "");
    EXPECT_EQ(input.Value(), "가b");

    // Hiding the field must also end text entry, or the engine would go on reporting an area for
    // it.
    FindObject("Sprite").SetActive(false);
    EXPECT_FALSE(Input::TextArea());
}

TEST_F(Texts, AListKeepsItsLatestLines) {
    Open("<Label><textList lines='2'/></Label>");
    for (const char* line : {"a", "b", "c"})
        FindObject("Label").Get<TextList>().Add(line);
    // The third line pushes out the oldest, and the rest keep their order.
    EXPECT_EQ(FindObject("Label").Get<Label>().text, "b\nc");
}

} // namespace
} // namespace ruvenhall
