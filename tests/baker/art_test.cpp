/*
 * Bakes small SVG sheets and clip files in a scratch workshop and checks the atlas pages, puppets,
 * templates and portraits that come out. The fixture writes shared parts and two clip files,
 * BakeSheet replaces the one sheet and runs the art plan, and Pixel reads a baked page back
 * through the atlas file. Skill skips the baking and asks for a unit's clips directly, which shows
 * how the number of hits stretches a clip. The last test feeds in broken sheets and checks where
 * each fault is reported.
 */
#include "baker/art/art.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "baker/art/clip_set.h"
#include "workshop.h"

namespace ruvenhall::baker {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Alpha is the top byte, then red, green and blue, which matches the surface format that Pixel
// converts to.
constexpr std::uint32_t Red = 0xFFFF0000, Blue = 0xFF0000FF, Lime = 0xFF00FF00;

class Art : public Workshop {
protected:
    Art() {
        WriteShared("red");
        // The blade file below redefines only the head track of Idle. The unit test expects the
        // body track, the length and the loop flag to come through from here.
        Write("art/clips/common.xml", R"(<clips><clip name="Idle" length="1" loop="true">
            <track target="head" property="y" keys="0:0 1:1"/><track target="body" property="y" keys="0:2"/>
            </clip></clips>)");
        // The span from 0.4 to 0.6 is the part that is repeated or cut to suit the number of hits.
        // The ground event is optional, so a unit without that effect simply goes without it.
        Write("art/clips/blade.xml", R"(<clips>
            <clip name="Idle"><track target="head" property="y" keys="0:5"/></clip>
            <clip name="Skill" length="1">
              <repeat from="0.4" to="0.6"/>
              <track target="body" property="x" keys="0:0 0.4:9 0.5:1 0.6:9:inQuad 1:0"/>
              <event time="0.3" name="OnGround" effect="ground" optional="true"/>
              <event time="0.4" name="OnHit" effect="skill"/><event time="0.6" name="OnHit" effect="skill"/>
              <event time="1" name="OnSkillEnd"/>
            </clip></clips>)");
    }

    // The doubled braces come out of fmt as single ones, so "red" gives the hole {colour=red}: its
    // name, then the value used when nothing fills it. The hole sits inside a gradient inside a
    // nested part on purpose.
    void WriteShared(const char* usual) const {
        Write("art/shared/parts.svg", fmt::format(R"svg(<svg><defs>
            <linearGradient id="paint"><stop stop-color="{{colour={}}}"/></linearGradient>
            <rect id="tile" width="8" height="8" fill="url(#paint)"/>
            <g id="wrapped"><use href="#tile"/></g></defs></svg>)svg",
                                                  usual));
    }

    void BakeSheet(const std::string& body) const {
        Write("art/ui/a.svg", "<svg>" + body + "</svg>");
        ASSERT_THAT(Run(PlanArt).errors, IsEmpty());
    }

    /// A pixel of one level of a baked page, counted from the sprite's corner.
    std::uint32_t Pixel(const std::string& sprite, int x, int y, int level = 0) const {
        const XmlSource atlas(Baked("Atlas/ui-a.xml"));
        const pugi::xml_node node = atlas.Root().find_node(
            [&](pugi::xml_node each) { return each.attribute("name").value() == sprite; });
        // The first two numbers are the sprite's corner on the full-size page, in pixels.
        const std::vector<float> rect = atlas.Numbers(node, node.attribute("rect").value(), 4);
        const fs::path file =
            Baked(fmt::format("{}.{}.qoi", node.parent().attribute("image").value(), level));

        // Read as the game reads it.
        SDL_Surface* read = IMG_Load(file.c_str());
        EXPECT_NE(read, nullptr) << IMG_GetError();
        if (!read)
            return 0;
        SDL_Surface* page = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(read);
        // The atlas states the width of level 0, and each further level halves it.
        EXPECT_EQ(page->w << level, node.parent().attribute("width").as_int());
        // The pitch is in bytes, so a quarter of it is the row length in pixels. The corner is
        // scaled down to the level but x and y are not: a corner at 16 on level 2 gives column 4 +
        // x. Negative x or y reach the margin around the sprite.
        const std::uint32_t pixel = static_cast<const std::uint32_t*>(
            page->pixels)[((int(rect[1]) >> level) + y) * page->pitch / 4 + (int(rect[0]) >> level) + x];
        SDL_FreeSurface(page);
        return pixel;
    }

    std::string Skill(int hits, std::map<std::string, int> effects) const {
        const UnitDrawing unit{
            .clips = "blade", .hits = hits, .effects = effects, .joints = {{"head"}, {"body"}}};
        // The last clip is Skill, whose only track moves the body along x.
        const UnitClip clip = ClipsFor(unit, Source("art/clips")).back();
        std::string text = fmt::format("{}:", clip.length);
        for (const UnitClip::Key& key : clip.tracks[0].keys)
            text += fmt::format(" {}={}", key.time, key.value);
        for (const UnitClip::Event& event : clip.events)
            text += fmt::format(", {} {}({})", event.time, event.name, event.value);
        return text;
    }
};

// Tiles are 8 units wide and drawn at two pixels a unit, so columns 8, 24 and 40 fall in the
// middle of the first, second and third. The third is lime because its own attribute holds a hole
// named "other", which nothing fills; the blue around it does not win.
TEST_F(Art, HolesAreFilledThroughNestedPartsAndGradients) {
    BakeSheet(R"(<symbol id="row" viewBox="0 0 24 8">
        <use href="#wrapped"/><use href="#wrapped" x="8" data-colour="blue"/>
        <g data-colour="blue"><use href="#tile" x="16" data-colour="{other=lime}"/></g></symbol>)");
    EXPECT_EQ(Pixel("row", 8, 8), Red);
    EXPECT_EQ(Pixel("row", 24, 8), Blue);
    EXPECT_EQ(Pixel("row", 40, 8), Lime);

    BakeSheet(R"(<defs><rect id="tile" width="8" height="8" fill="lime"/></defs>
        <symbol id="tile" viewBox="0 0 8 8"><use href="#tile"/></symbol>)");
    EXPECT_EQ(Pixel("tile", 8, 8), Lime) << "a sheet's own part hides the shared one";
}

TEST_F(Art, PagesHoldPremultipliedPixelsWithTheEdgesRepeatedAtEveryLevel) {
    // An opacity of 0.4 gives an alpha of 0.4 * 255 = 102, or 0x66. Premultiplied red is then 0x66
    // as well, not 0xFF.
    BakeSheet(R"(<symbol id="solid" viewBox="0 0 9 9" data-density="1" data-border="1 2 3 4">
          <rect width="9" height="9" fill="blue"/></symbol>
        <symbol id="glass" viewBox="0 0 8 8"><rect width="8" height="8" fill="red" opacity=".4"/></symbol>
        <symbol id="rimmed" viewBox="0 0 8 8" stroke="blue" stroke-width="4">
          <rect width="8" height="8" fill="red" opacity=".4"/></symbol>)");
    EXPECT_THAT(ReadSource(Baked("Atlas/ui-a.xml")), HasSubstr(R"( 9 9" size="9 9" border="1 2 3 4")"));
    for (int level = 0; level < 3; ++level) {
        // These two points lie just outside the sprite, before its first corner and past its last.
        // They must repeat the edge colour at each level, or smooth scaling would blend in a
        // foreign colour.
        EXPECT_EQ(Pixel("solid", -1, -1, level), Blue);
        EXPECT_EQ(Pixel("solid", (9 >> level) + 1, (9 >> level) + 1, level), Blue);
        EXPECT_EQ(Pixel("glass", 0, 0, level), 0x66660000U);
    }
    // Half of the 4 unit stroke lies inside the rectangle, which is four pixels here, so column 1
    // is covered by both fill and stroke. Any red in it would mean that the two were blended.
    EXPECT_EQ(Pixel("rimmed", 1, 8), 0x66000066U) << "the fill must not show through its own outline";
}

TEST_F(Art, ASheetIsBakedAgainOnlyForTheSharedPartsThatItUses) {
    // This second sheet uses no shared part, so changing the shared file must rerun one job and
    // not two.
    Write("art/b.svg", R"(<svg><symbol id="empty" viewBox="0 0 8 8"/></svg>)");
    BakeSheet(R"(<symbol id="one" viewBox="0 0 8 8"><use href="#tile"/></symbol>)");
    WriteShared("lime");
    EXPECT_EQ(Run(PlanArt).jobsRun, 1);
    EXPECT_EQ(Pixel("one", 4, 4), Lime);
}

// SVG's y grows downwards and the puppet's upwards, so the pivot 3 -120 becomes 3 120. The two
// body groups merge into one part from -100 to -40, centred at 10 70. The head with its spike runs
// from -300 to -120, centred at 0 210. The back bone draws nothing and gets no part.
TEST_F(Art, AUnitBecomesAPuppetWithYUpATemplateAndAPortrait) {
    BakeSheet(R"(<g data-unit="imp" data-icon="1001" data-clips="blade" data-effects="skill=30" data-size="2">
        <g data-bone="body"><rect x="0" y="-100" width="20" height="20" fill="red"/></g>
        <g data-bone="body"><rect x="0" y="-60" width="20" height="20" fill="red"/></g>
        <g data-bone="back"/>
        <g data-bone="head" data-pivot="3 -120" fill="blue">
          <rect x="-100" y="-200" width="200" height="80"/><rect x="-2" y="-300" width="4" height="100"/></g></g>)");

    const std::string puppet = ReadSource(Baked("Puppet/imp.xml"));
    for (const char* line :
         {R"(<bone name="head" parent="body" pivot="3 120")",
          R"(<part bone="body" sprite="imp/0" at="10 70")", R"(<part bone="head" sprite="imp/1" at="0 210")",
          R"(<clip name="Idle" length="1" loop="true">)", R"(target="head" property="y" keys="0:5")",
          R"(target="body" property="y" keys="0:2")"})
        EXPECT_THAT(puppet, HasSubstr(line));

    const std::string model = ReadSource(Baked("Prefab/Object/imp.xml"));
    EXPECT_THAT(model, HasSubstr(R"(name="Model" scale="0.2")"));
    // The head's main block ends at 200, which is 40 at scale 0.2, and the mark sits 4.8 above
    // that. Counting the spike would start from 60.
    EXPECT_THAT(model, HasSubstr(R"(name="dummy_hp" at="0 44.8")")) << "above the head, not above its spike";

    EXPECT_EQ(Pixel("icon/1001", 19, 96), Blue);
    EXPECT_EQ(Pixel("icon/1001", 16, 96), 0U) << "under the frame";
}

// Two hits would leave the clip as written, 1000 long. One hit cuts the span of 200 out and gives
// 800; three hits play it twice and give 1200, with strikes at 400, 600 and 800. Without a ground
// effect the optional event is missing from the first result.
TEST_F(Art, ASkillStrikesOnceForEachHit) {
    EXPECT_EQ(Skill(1, {{"skill", 30}}), "800: 0=0 400=9 800=0, 400 OnHit(30), 800 OnSkillEnd(0)");
    EXPECT_EQ(
        Skill(3, {{"skill", 31}, {"ground", 41}}),
        "1200: 0=0 400=9 500=1 600=9 700=1 800=9 1200=0, 300 OnGround(41), 400 OnHit(31), 600 OnHit(31), "
        "800 OnHit(31), 1200 OnSkillEnd(0)");
}

TEST_F(Art, AFaultNamesItsFileAndLine) {
    const auto sprite = [](const std::string& body) {
        return R"(<symbol id="s" viewBox="0 0 8 8">)" + body + "</symbol>";
    };
    const auto unit = [](const std::string& attributes,
                         const std::string& body = R"(<g data-bone="body"/>)") {
        return R"(<g data-unit="imp" data-icon="1" )" + attributes + ">" + body + "</g>";
    };
    const std::pair<std::string, std::string> cases[] = {
        {sprite(R"(<use href="#lost"/>)"), "nothing has the id \"lost\""},
        {sprite(R"(<rect fill="{tint}"/>)"), "nothing fills the hole"},
        {sprite(R"(<g id="ring"><use href="#ring"/></g>)"), "a part uses itself"},
        {sprite("") + sprite(""), "\"s\" is already defined at"},
        {R"(<symbol id="s" viewBox="0 0 8"/>)", "\"0 0 8\" should be 4 numbers"},
        {unit("", R"(<g data-bone="tail"/>)"), "there is no bone \"tail\""},
        {unit("", "<rect/>"), "this belongs to no bone"},
        {unit(R"(data-clips="whip")"), "there are no clips \"whip\""},
        {unit(R"(data-clips="blade")"), "need the effect \"skill\""},
        {unit(R"(data-clips="blade" data-effects="skill=1 arrow=2")"), "no place for the effect \"arrow\""},
    };
    for (const auto& [body, reason] : cases) {
        Write("art/a.svg", "<svg>\n" + body + "</svg>");
        // Exactly one error is allowed, so a fault must not set off others. The same file is
        // overwritten each time, which clears the previous fault.
        EXPECT_THAT(Run(PlanArt).errors, ElementsAre(ContainsRegex("art/a.svg:2: .*" + reason)));
    }
}

} // namespace
} // namespace ruvenhall::baker
