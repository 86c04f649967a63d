#include "content_check.h"

#include "engine/template.h"
#include "foundation/csv_reader.h"
#include "support/engine_fixture.h"
#include "widgets/text_table.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace ruvenhall {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// A change to one cell of the real tables, and the fault that it must cause.
struct Breakage {
    std::string_view file;
    /// Counted from the header, which is line 0.
    std::size_t line;
    std::size_t column;
    std::string_view cell;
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
    ~Content() override { DiscardSingletons(); }

    static void Load(const Breakage& breakage = {}) {
        DiscardSingletons();
        DBMgr::Instance().Initialize();
        DBMgr::Instance().LoadDataBase([&](std::string_view file) {
            std::optional<std::string> text = CsvReader::Read(file);
            if (text && file == breakage.file) {
                const std::string_view line = CsvReader::SplitLines(*text).at(breakage.line);
                const std::string_view cell = CsvReader::SplitCells(line).at(breakage.column);
                text->replace(static_cast<std::size_t>(cell.data() - text->data()), cell.size(),
                              breakage.cell);
            }
            return text;
        });
    }

    static void ExpectFound(Faults (*check)(), std::initializer_list<Breakage> breakages) {
        for (const Breakage& breakage : breakages) {
            Load(breakage);
            EXPECT_THAT(check(), Contains(HasSubstr(breakage.fault)));
        }
    }

    static void ExpectNone(const Faults& faults) {
        EXPECT_TRUE(faults.empty()) << fmt::to_string(fmt::join(faults, "\n"));
    }
};

TEST_F(Content, TablesLoadWithoutAnErrorLine) {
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
}

TEST_F(Content, EveryMessageThatCodeOrScenesNameHasAText) {
    const std::regex messageId(R"re("(100000\d{4})")re");
    Faults faults;
    for (const char* folder : {RUVENHALL_SOURCE_DIR "/src", RUVENHALL_SOURCE_DIR "/content"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            std::ifstream file(entry.path());
            for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
                if (line.find("\"100000") == std::string::npos)
                    continue;
                for (std::sregex_iterator id(line.begin(), line.end(), messageId), end; id != end; ++id)
                    if (!TextTable::Has(id->str(1)))
                        faults.push_back(entry.path().string() + ": there is no text " + id->str(1));
            }
        }
    }
    ExpectNone(faults);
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

} // namespace
} // namespace ruvenhall
