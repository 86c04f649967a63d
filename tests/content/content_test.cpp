/*
 * Runs the content checks on the real tables, texts and assets, where they must report nothing,
 * and on altered ones, where they must report the defect that was put in. For tables, a callback
 * overwrites one cell on the way into `DBMgr`, so the files on disk stay as they are. The checks
 * that read `DBMgr` need `Load` first, and each load starts from discarded singletons so that no
 * earlier change survives. Other defects are made in a string, in a linked copy of the content or
 * in a temporary folder.
 */
#include "content_check.h"

#include "engine/resources.h"
#include "engine/template.h"
#include "foundation/csv_reader.h"
#include "support/engine_fixture.h"
#include "widgets/text_table.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>

namespace ruvenhall {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// A change to one cell of the real tables, and the fault that it must cause.
struct Breakage {
    // Must equal the name that `DBMgr` asks for; the default, an empty name, is how `Load()` gets
    // the tables unchanged.
    std::string_view file;
    /// Counted from the header, which is line 0.
    std::size_t line;
    // Counted from 0, which is the row's key in the tables changed here.
    std::size_t column;
    std::string_view cell;
    // Only a part of the expected line, as `ExpectFound` looks for it with `HasSubstr`.
    std::string fault;
};

/// Stands in for the battle's listener, which every unit model carries.
class IgnoredEvents : public Component {};

class Content : public EngineFixture {
protected:
    Content() {
        RegisterComponent<IgnoredEvents>("AniEvent");
        TextTable::Load();
    }
    // Tables with a changed cell must not reach the next test.
    ~Content() override { DiscardSingletons(); }

    // Fills `DBMgr` from the real tables, with the one cell of `breakage` replaced. The text is
    // changed in memory before the parser sees it, so a broken value takes the same path as a real
    // one.
    static void Load(const Breakage& breakage = {}) {
        DiscardSingletons();
        DBMgr::Instance().Initialize();
        DBMgr::Instance().LoadDataBase([&](std::string_view file) {
            std::optional<std::string> text = CsvReader::Read(file);
            if (text && file == breakage.file) {
                // The line and the cell are views into `text`, which is what makes the subtraction
                // below give the cell's offset. They are not used after `replace`, which may move
                // the text. A line or column outside the table throws from `at`.
                const std::string_view line = CsvReader::SplitLines(*text).at(breakage.line);
                const std::string_view cell = CsvReader::SplitCells(line).at(breakage.column);
                text->replace(static_cast<std::size_t>(cell.data() - text->data()), cell.size(),
                              breakage.cell);
            }
            return text;
        });
    }

    // Loads anew for each breakage, so that defects don't add up. One changed cell may cause
    // several faults; the test asks only that the expected one is among them.
    static void ExpectFound(Faults (*check)(), std::initializer_list<Breakage> breakages) {
        for (const Breakage& breakage : breakages) {
            Load(breakage);
            EXPECT_THAT(check(), Contains(HasSubstr(breakage.fault)));
        }
    }

    static void ExpectNone(const Faults& faults) {
        EXPECT_TRUE(faults.empty()) << fmt::to_string(fmt::join(faults, "\n"));
    }

    /// Restarts on a copy of the baked content, made of links, in which `edit` changes the text of each file
    /// that it is given the name of.
    void UseAlteredContent(const std::map<std::string, std::function<void(std::string&)>>& edits) {
        namespace fs = std::filesystem;
        // Read before `UseOwnContent` below switches to the copy.
        const fs::path baked = Options().contentFolder;
        // The walk gives a folder before its entries, so the folder exists in the copy by the time
        // a link or file goes into it. An edited file is written out as a file of its own, since
        // writing through a link would change the baked one. The keys of `edits` are paths
        // relative to the content folder, such as "Puppet/goblin1.xml".
        for (const auto& entry : fs::recursive_directory_iterator(baked)) {
            const fs::path copy = content.Path() / entry.path().lexically_relative(baked);
            if (entry.is_directory())
                fs::create_directories(copy);
            else if (const auto edit = edits.find(copy.lexically_relative(content.Path()));
                     edit != edits.end())
                content.Write(edit->first, Edited(entry.path(), edit->second));
            else
                fs::create_symlink(entry.path(), copy);
        }
        // The copy has to be complete before the restart, and the texts are loaded again after it.
        UseOwnContent();
        TextTable::Load();
    }

    static std::string Edited(const std::filesystem::path& file,
                              const std::function<void(std::string&)>& edit) {
        // Binary mode keeps the line ends, so only the edit makes a difference.
        std::ifstream in(file, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        edit(text);
        return text;
    }

    /// Cuts out the first stretch of `text` from `from` up to and with `to`.
    static std::function<void(std::string&)> Cut(std::string from, std::string to) {
        // Captures copies, because the function outlives the parameters of `Cut`. A failed
        // assertion leaves only this function: the test is marked as failed but runs on with the
        // text uncut.
        return [=](std::string& text) {
            const std::size_t start = text.find(from);
            ASSERT_NE(start, std::string::npos) << from;
            text.erase(start, text.find(to, start) + to.size() - start);
        };
    }
};

TEST_F(Content, TablesLoadWithoutAnErrorLine) {
    // Captured so that an error which is printed but not thrown fails the test as well.
    testing::internal::CaptureStdout();
    EXPECT_NO_THROW(Load());
    EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(HasSubstr("Error")));
}

TEST_F(Content, TablesAreSound) {
    Load();
    ExpectNone(CheckTables());
    ExpectNone(CheckAmounts());
}

TEST_F(Content, EveryPictureModelAndEffectIsThere) {
    Load();
    ExpectNone(CheckAssets());
    ExpectNone(CheckNamedSprites({RUVENHALL_SOURCE_DIR "/src", RUVENHALL_SOURCE_DIR "/content/scenes"}));
}

TEST_F(Content, EveryMessageThatCodeOrScenesNameHasAText) {
    // Matches a quoted id from 1000000000 to 1000009999; the group leaves out the quotes. An id
    // that is written as a plain number is not seen here.
    const std::regex messageId(R"re("(100000\d{4})")re");
    Faults faults;
    ForEachMatch({RUVENHALL_SOURCE_DIR "/src", RUVENHALL_SOURCE_DIR "/content"}, messageId,
                 [&](const std::string& place, const std::smatch& id) {
                     if (!TextTable::Has(id.str(1)))
                         faults.push_back(place + ": there is no text " + id.str(1));
                 });
    ExpectNone(faults);
}

TEST_F(Content, EveryTextIsThereInEveryLanguageAndCanBeShown) {
    // `CheckTexts` takes the ids that records name from `DBMgr`, so the tables are needed besides
    // the text.
    Load();
    ExpectNone(CheckTexts(*Resources::Text("Localization")));
}

TEST_F(Content, TheCheckFindsMissingLostUnshowableMixedAndUnusedTexts) {
    Load();
    const std::string table = *Resources::Text("Localization");
    // The table with one cell replaced; the columns after the id are US, KR, JA, FR, and on in the order of
    // the languages.
    const auto changed = [&](std::string_view id, std::size_t column, std::string_view text) {
        std::string broken = table;
        // The line break before and the comma after make the match a whole id at the start of a
        // row; the 1 steps over the line break. The id must be in the table.
        std::size_t at = broken.find(fmt::format("\n{},", id)) + 1;
        // Passes one comma more than `column`, as the id comes first: column 0 passes one and
        // lands on US, column 3 passes four and lands on FR.
        for (std::size_t cell = 0; cell <= column; ++cell)
            at = broken.find(',', at) + 1;
        // The last cell of a row ends at a line break instead of a comma.
        broken.replace(at, broken.find_first_of(",\n", at) - at, text);
        return broken;
    };
    // Marks are listed in sorted order, so "[-]" comes before "[FFD270]" although the text has
    // them the other way round. Changing the US cell of 100003 makes the other languages differ
    // from it, and TH stands for them. The appended row relies on the table ending with a line
    // break, and its id counts as unused because `CheckTexts` searches the sources and scenes, not
    // the tests. Its empty cells cause faults of their own, which `Contains` allows.
    const std::pair<std::string, std::string> cases[] = {
        {changed("100001", 1, ""), "KR.txt: there is no text 100001"},
        {changed("500001", 2, "部隊攻撃力"), "JA.txt 500001: the text has none where English has {0}"},
        {changed("100003", 3, "[FFD270]Pommes[-]"),
         "FR.txt 100003: the text has [-] [FFD270] where English has none"},
        {changed("100003", 0, "[FFD270]Apples[-]"),
         "TH.txt 100003: the text has none where English has [-] [FFD270]"},
        {changed("100002", 6, "Hühner \U0010FFF0"), "DE.txt 100002: no installed font has the character"},
        {changed("900001", 12, "木寶箱"), "ZH_T.txt 900001: \"寶\" belongs to the other Chinese script"},
        {changed("900001", 13, "木宝箱"), "ZH_S.txt 900001: \"宝\" belongs to the other Chinese script"},
        {table + "1000099999,Left over" + std::string(24, ',') + "x\n",
         "US.txt 1000099999: nothing shows this text"},
    };
    for (const auto& [broken, fault] : cases)
        EXPECT_THAT(CheckTexts(broken), Contains(HasSubstr(fault))) << fault;
}

TEST_F(Content, TheCheckFindsBrokenReferencesAndDraws) {
    ExpectFound(CheckTables,
                {
                    {"Soldier.csv", 3, 11, "9999", "Soldier.csv row 3: there is no skill 9999"},
                    {"Soldier.csv", 3, 17, "2", "Soldier.csv row 3: soldier 2 is not of the next grade"},
                    {"Soldier.csv", 3, 15, "Shadow", "Soldier.csv row 3: the name Shadow is taken"},
                    {"Stage.csv", 199, 0, "200", "Stage.csv row 199: the game needs this row"},
                    {"Item.csv", 1, 0, "999", "Item.csv row 999: there is no text 400999"},
                    {"Skill.csv", 1, 2, "Increase_GoldDrop", "Skill.csv row 1: no rule applies"},
                    {"Gacha.csv", 1, 4, "1", ": the group ends at"},
                    {"Gacha.csv", 1, 2, "5", "Gacha.csv row 1: the screens promise grades 5 to 6"},
                    {"Dungeon.csv", 4, 7, "999", "Dungeon.csv row 4: there is no BoxGacha group 999"},
                });
}

TEST_F(Content, TheCheckFindsUnreadableLevelsAndOverflows) {
    ExpectFound(CheckAmounts,
                {
                    {"Level.csv", 100, 1, "100.5", "Level.csv row 100: the row cannot be read"},
                    {"Level.csv", 20'000, 0, "1E+300", "Level.csv row 20000: the row cannot be read"},
                    {"Skill.csv", 1, 6, "5000000", "Skill.csv row 1: the price overflows 32 bits"},
                    {"Item.csv", 1, 1, "600", "Item.csv row 1: the price overflows 32 bits"},
                    {"Level.csv", 27'000, 1, "1E+400", "Soldier.csv row 1: an amount leaves the range"},
                });
}

TEST_F(Content, TheCheckFindsMissingAndUnfitAssets) {
    ExpectFound(
        CheckAssets,
        {
            {"Quest.csv", 2, 8, "999", "Quest.csv row 2: there is no picture icon/999"},
            {"Effect.csv", 1, 1, "Nothing", "Effect.csv row 1: there is no template Effect/Prefab/Nothing"},
            {"Effect.csv", 3, 0, "999", "Soldier.csv row 1: there is no effect 3"},
            {"Soldier.csv", 1, 12, "9", "Soldier.csv row 1: Skill lands 2 times, not 9"},
            {"Soldier.csv", 1, 15, "nobody", "Soldier.csv row 1: there is no template Prefab/Object/nobody"},
            {"Soldier.csv", 1, 2, "None", "Soldier.csv row 1: the model has no cfx-portal_open"},
        });
}

TEST_F(Content, TheCheckFindsAModelWithoutAnAnchorAStateOrAnEvent) {
    // Soldier 1 is goblin1.
    UseAlteredContent({{"Prefab/Object/goblin1.xml", Cut(R"(<Object name="dummy_hit")", "/>")},
                       {"Puppet/goblin1.xml", [](std::string& text) {
                            // The whole clip goes, so the state is missing, whereas the next cut
                            // leaves Attack in place without its closing event.
                            Cut(R"(<clip name="Skill")", "</clip>")(text);
                            Cut(R"(<event time="0.94" name="OnAttackEnd")", "/>")(text);
                        }}});
    Load();
    const Faults faults = CheckAssets();
    for (const char* fault :
         {"Soldier.csv row 1: the model has no dummy_hit", "Soldier.csv row 1: the model has no state Skill",
          "Soldier.csv row 1: Attack does not close with OnAttackEnd"})
        EXPECT_THAT(faults, Contains(fault));
    // The faults must stay with the altered model. The colon keeps rows such as 20 from matching.
    EXPECT_THAT(faults, Not(Contains(HasSubstr("Soldier.csv row 2:"))));
}

// Exactly three faults may come back, so Skin_Row, which has a picture, must not be among them.
// The names come from an attribute, from a value inside braces and from a `SetSprite` call, and
// the line numbers count from 1.
TEST_F(Content, TheCheckFindsASpriteThatScenesOrCodeNameWithoutItsPicture) {
    TemporaryFolder sources;
    sources.Write("Game/Panel.xml",
                  "<Panel>\n  <Sprite sprite=\"Skin_Row\"/> <Sprite sprite=\"Skin_Nowhere\"/>\n"
                  "  <Include file=\"Shared/Price\" sprite=\"{icon=Skin_Gone}\"/>\n</Panel>\n");
    sources.Write("ui/panel.cpp", "void Show() { m_sprite->SetSprite(\"Skin_Lost\"); }\n");
    EXPECT_THAT(CheckNamedSprites({sources.Path()}),
                testing::UnorderedElementsAre(HasSubstr("Panel.xml line 2: there is no sprite Skin_Nowhere"),
                                              HasSubstr("Panel.xml line 3: there is no sprite Skin_Gone"),
                                              HasSubstr("panel.cpp line 1: there is no sprite Skin_Lost")));
}

} // namespace
} // namespace ruvenhall
