/*
 * Checks how the game's tables turn from text into records: every column, inherited cells, unknown
 * words, errors with their place, and the special rules of the gacha, skill and level tables.
 * `Load` feeds chosen texts to the singleton `DBMgr` and leaves the other tables empty; the tests
 * then read records through `Get`, `GetAll` or `ColumnOf`. Because a finished load is not
 * repeated, a test that needs another one must discard the singletons first or follow a failed
 * load.
 */
#include "foundation/db_mgr.h"

#include "support/engine_fixture.h"
#include "widgets/text_table.h"

#include <gmock/gmock.h>

#include <map>

namespace ruvenhall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// More columns than any table has.
const std::string Header = "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s\n";

class Tables : public EngineFixture {
protected:
    // Drops the manager that an earlier test may have filled, since it would ignore a new load.
    Tables() { DiscardSingletons(); }

    /// Loads these texts, with every other table empty.
    void Load(std::map<std::string_view, std::optional<std::string>> texts) {
        DBMgr::Instance().Initialize();
        // `try_emplace` keeps a text that the test gave and adds an empty one for any other file.
        // A `nullopt` that the test gave is kept as well and stands for a missing table.
        DBMgr::Instance().LoadDataBase(
            [&](std::string_view file) { return texts.try_emplace(file, "").first->second; });
    }

    // Starts from a new manager each time, so it can be called in a loop, and leaves the table
    // loaded for checks that follow.
    std::string ConsoleOfLoading(std::string_view file, const std::string& rows) {
        DiscardSingletons();
        testing::internal::CaptureStdout();
        EXPECT_NO_THROW(Load({{file, Header + rows}}));
        return testing::internal::GetCapturedStdout();
    }

    // The member pointer gives both the record type and the field type. Values come in the order
    // of the rows.
    template <class T, class Field>
    static std::vector<Field> ColumnOf(Field T::*field) {
        std::vector<Field> values;
        for (const T& record : DBMgr::GetAll<T>())
            values.push_back(record.*field);
        return values;
    }
};

TEST_F(Tables, EveryColumnReachesItsField) {
    // Neighbouring cells differ, so a column read into the wrong field shows. The last cell of the
    // quest row is beyond its columns and is ignored, the quoted name keeps its comma, and
    // semicolons separate the items of a list.
    Load({{"Quest.csv", Header + "1,2,3,4,5,1.5E+20,7,8,9,ignored"},
          {"Soldier.csv", Header + "1,4,Heal,5,6,0.5,1.5,Long,7,2.5,8,501;502,9,10,11,\"orc, old\",12,13"},
          {"Stage.csv", Header + "1,2,3"},
          {"Achievement.csv", Header + "1,2,WatchAD,Daily,3,4"},
          {"Box.csv", Header + "1,2,3,4,5,6,7"},
          {"Item.csv", Header + "1,2,3,4"},
          {"Skill.csv", Header + "1,Attribute,Stun_All,1.5,0.25,Carat,2,3,4"},
          {"Dungeon.csv", Header + "1,Fire,2,7;8;9,3,Item,4,5,6"}});

    const DBQuest& q = *DBMgr::Get<DBQuest>(1);
    EXPECT_EQ(
        std::tie(q.GetGold, q.AddGold, q.OpenGold, q.UpgradeGold, q.AutoGold, q.AutoCash, q.Time, q.Icon),
        std::tuple(2, 3, 4, 5, BigInteger("150000000000000000000"), 7, 8, 9));
    const DBSoldier& s = *DBMgr::Get<DBSoldier>(1);
    EXPECT_EQ(std::tie(s.Rank, s.Type, s.Attack, s.Hp, s.AttackSpeed, s.MoveSpeed, s.AttackType,
                       s.AttackRange, s.Critical),
              std::tuple(4, ObjectType::Heal, 5, 6, 0.5f, 1.5f, AttackType::Long, 7, 2.5f));
    EXPECT_EQ(std::tie(s.RevivalTime, s.Skill, s.SkillHitCnt, s.ObjectSize, s.ShadowSize, s.ModelName, s.Icon,
                       s.NextIndex),
              std::tuple(8, std::vector{501, 502}, 9, 10, 11, "orc, old", 12, 13));
    EXPECT_EQ(std::pair(s.BuyHonorPrice(), s.BuySoulStonePrice()), std::pair(25'000, 300));
    // A rank without a price costs nothing.
    EXPECT_EQ(DBSoldier{.Rank = 7}.BuyHonorPrice(), 0);
    const DBStage& stage = *DBMgr::Get<DBStage>(1);
    EXPECT_EQ(std::tie(stage.EnemyCount, stage.Boss), std::tuple(2, 3));
    const DBAchievement& a = *DBMgr::Get<DBAchievement>(1);
    EXPECT_EQ(std::tie(a.RewardCarat, a.Type, a.SubType, a.Count, a.Icon),
              std::tuple(2, AchievementType::WatchAD, AchievementSubType::Daily, 3, 4));
    const DBBox& b = *DBMgr::Get<DBBox>(1);
    EXPECT_EQ(std::tie(b.EndMinute, b.MinHonor, b.MaxHonor, b.MinCarat, b.MaxCarat, b.Icon),
              std::tuple(2, 3, 4, 5, 6, 7));
    const DBItem& item = *DBMgr::Get<DBItem>(1);
    EXPECT_EQ(std::tie(item.Rank, item.SkillIndex, item.Icon), std::tuple(2, 3, 4));
    const DBSkill& k = *DBMgr::Get<DBSkill>(1);
    EXPECT_EQ(
        std::tie(k.Include, k.Type, k.Value, k.UpgradeValue, k.Goods, k.DefaultUpgradePrice, k.MaxLevel,
                 k.Icon),
        std::tuple(SkillInclude::Attribute, SkillType::Stun_All, 1.5f, 0.25f, GoodsType::Carat, 2, 3, 4));
    const DBDungeon& d = *DBMgr::Get<DBDungeon>(1);
    EXPECT_EQ(std::tie(d.Type, d.Grade, d.Soldier, d.Level, d.D_RewardType, d.RewardMinValue,
                       d.RewardMaxValue, d.Icon),
              std::tuple(DungeonType::Fire, 2, std::vector{7, 8, 9}, 3, DungeonRewardType::Item, 4, 5, 6));
}

TEST_F(Tables, RowsKeepTheirOrderAndInheritMissingCells) {
    // The blank line and the row with an empty first cell are skipped. Spaces and a plus sign are
    // allowed in a number, and the quoted "1\0" loses its backslash and is 10. Row 1 lacks Boss
    // and takes 10 from the row above; row -4 takes both 6 and 10. The first row has none above it
    // and gets zeros.
    Load({{"Stage.csv", Header + "30\r\n\r\n2, +5 ,\"1\\0\"\n\r,skipped\n1,6\r-4\n"},
          {"Item.csv", "two,columns\n1,2,3,4"},
          {"Box.csv", "only a header"}});

    EXPECT_THAT(ColumnOf(&DBStage::Index), ElementsAre(30, 2, 1, -4));
    EXPECT_THAT(ColumnOf(&DBStage::EnemyCount), ElementsAre(0, 5, 6, 6));
    EXPECT_THAT(ColumnOf(&DBStage::Boss), ElementsAre(0, 10, 10, 10));
    // The lookup leads to the very records in the list, not to copies.
    for (const DBStage& stage : DBMgr::GetAll<DBStage>())
        EXPECT_EQ(DBMgr::Get<DBStage>(stage.Index), &stage);
    EXPECT_EQ(DBMgr::Get<DBStage>(0), nullptr);
    EXPECT_EQ(DBMgr::Get<DBStage>(3), nullptr);
    // The header has only two columns, so the cells beyond them are not read and the field stays
    // 0.
    EXPECT_THAT(ColumnOf(&DBItem::SkillIndex), ElementsAre(0));
    EXPECT_TRUE(DBMgr::GetAll<DBBox>().empty());
}

TEST_F(Tables, UnknownWordsAreReportedAndKeepTheValueAbove) {
    // The messages come in the order of the cells. In the skill table the first row has a bad
    // Include, the second a bad Type and Goods, and the third a bad Goods, which makes four lines.
    const struct {
        const char* file;
        const char* rows;
        const char* console;
    } cases[] = {
        {"Soldier.csv", "1,1,None,1,1,1,1,None\n2,1,attack,1,1,1,1,Far",
         "Error Type ReadSoldier\nError Type ReadSoldier\n"},
        {"Achievement.csv", "1,1,None,None\n2,1,Pvp,daily", "Error ReadAchievement\n"},
        {"Dungeon.csv", "1,None,1,1,1,None", "Error ReadDungeon\nError ReadDungeon\n"},
        {"Gacha.csv", "1,None\n2,boxgacha", "Error ReadGacha\n"},
        {"Skill.csv", "1,None,Heal_Me,0,0,Honor\n2,Pet,None,0,0,SoulStone\n3,Item,Heal_All,0,0,Package",
         "Error Read Skill Include\nError Read Skill Type\nError Read Skill Goods\nError Read Skill "
         "Goods\n"}};
    for (const auto& [file, rows, console] : cases)
        EXPECT_EQ(ConsoleOfLoading(file, rows), console);

    // These read what the last case left loaded, so the skill table has to stay last. Its second
    // row keeps Heal_Me from the first, and both refused Goods keep Honor.
    EXPECT_THAT(ColumnOf(&DBSkill::Type),
                ElementsAre(SkillType::Heal_Me, SkillType::Heal_Me, SkillType::Heal_All));
    EXPECT_THAT(ColumnOf(&DBSkill::Goods), testing::Each(GoodsType::Honor));
}

TEST_F(Tables, ABadTableEndsTheLoadAndNamesThePlace) {
    const struct {
        const char* file;
        std::string rows;
        const char* place;
    } cases[] = {{"Stage.csv", "1,2\n\n2,1.5", "Stage.csv, line 4, column 2 (b)"},
                 {"Stage.csv", "1,2,", "line 2, column 3"},
                 {"Stage.csv", "1,2147483648", "line 2, column 2"},
                 {"Stage.csv", "1, \"2\"", "line 2, column 2"},
                 {"Stage.csv", "\"\",2", "line 2, column 1"},
                 {"Effect.csv", "1,a\n1,b", "Effect.csv, line 3, column 1"},
                 {"Effect.csv", "2,a\n2,b", "line 3, column 1"},
                 {"Quest.csv", "1,1E+411", "Quest.csv, line 2, column 2"},
                 {"Dungeon.csv", "1,Ice,1,101;", "Dungeon.csv, line 2, column 4"},
                 {"Skill.csv", "1,Item,Heal_Me,nan", "line 2, column 4"},
                 {"Skill.csv", "1,Item,Heal_Me,1,200000.5", "line 2, column 5"},
                 {"Gacha.csv", "1,None,1,1,2000000000\n2,None,1,1,2000000000", "line 3, column 5"},
                 {"Level.csv", std::string(13'000, '\n') + "1E+x", "Level.csv, line 13002, column 1"}};
    for (const auto& bad : cases) {
        EXPECT_THAT(
            [&] {
                Load({{bad.file, Header + bad.rows}});
            },
            ThrowsMessage<std::runtime_error>(HasSubstr(bad.place)));
        // The flag stays false, which lets the next case load again without a new manager.
        EXPECT_FALSE(DBMgr::Instance().IsInitialize);
    }
    EXPECT_THAT(
        [&] {
            Load({{"Box.csv", std::nullopt}});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("Box.csv")));
}

TEST_F(Tables, LoadOnceButMayStartOverAfterAFailure) {
    // Asking before any load is an error of the caller and throws, unlike an unknown index, which
    // gives null.
    EXPECT_THROW(DBMgr::Get<DBEffect>(1), std::logic_error);
    EXPECT_ANY_THROW(Load({{"Effect.csv", Header + "1,first\n1,again"}}));
    // Rows read before the failure remain until the next load clears them.
    EXPECT_THAT(ColumnOf(&DBEffect::Name), ElementsAre("first"));

    Load({{"Effect.csv", Header + "1,second"}});
    // The second load succeeded, so this one does nothing.
    Load({{"Effect.csv", Header + "1,third"}});
    EXPECT_THAT(ColumnOf(&DBEffect::Name), ElementsAre("second"));
}

TEST_F(Tables, GachaChancesAddUpUntilTheGroupNumberChanges) {
    // The third column is the group. Group 1 adds 200 and 300 to 500 even though the type changes,
    // and group 2 starts over at 400. Row 6 inherits the 400 as it stands, without adding it
    // again. Row 5 returns to group 1 but starts at 50, since only the row above counts. Row 4
    // opens group 3 without a chance of its own and gets 0.
    Load({{"Gacha.csv", Header + "9,BoxGacha,1,7,200\n8,ItemGacha,1,6,300\n7,ItemGacha,2,5,400\n6\n"
                                 "5,ItemGacha,1,4,50\n4,ItemGacha,3"}});
    EXPECT_THAT(ColumnOf(&DBGacha::Percent), ElementsAre(200, 500, 400, 400, 50, 0));
    EXPECT_THAT(ColumnOf(&DBGacha::ValueIndex), ElementsAre(7, 6, 5, 5, 4, 4));
}

TEST_F(Tables, LargeSkillUpgradesBecomeBigNumbers) {
    // Above 100,000 the value goes to the big field and the plain one stays 0; exactly 100,000 is
    // still plain. A text with an exponent goes to the big field whatever its size, as 1.5E+1 does
    // with 15.
    Load({{"Skill.csv",
           Header + "1,Item,Heal_Me,0,100001\n2,Item,Heal_Me,0,100000\n3,Item,Heal_Me,0,1.5E+1"}});
    EXPECT_THAT(ColumnOf(&DBSkill::UpgradeValue), ElementsAre(0, 100'000, 0));
    EXPECT_THAT(ColumnOf(&DBSkill::UpgradeValue_Big), ElementsAre(100'001, 0, 15));
}

TEST_F(Tables, LevelRowsAreKeyedByLineAndReadOnDemand) {
    // The first row after the header is level 1. Blank lines count here, so the break at the end
    // makes a third record, which inherits its cells.
    Load({{"Level.csv", Header + "999,1.05\n\"10\",1.5E+3\n"},
          {"LevelItem.csv", Header + "600\n2E+3"},
          {"LevelAttribute.csv", Header + "131"}});

    EXPECT_THAT(ColumnOf(&DBLevel::S_Inc), ElementsAre("1.05", "1.5E+3", "1.5E+3"));
    // Each price is the one before plus a tenth, rounded down: 999 · 1.1 = 1098.9 gives 1098, and
    // that gives 1207.
    EXPECT_THAT(DBMgr::Get<DBLevel>(1)->Price(), ElementsAre(999, 1098, 1207, 1327, 1459, 1604));
    EXPECT_EQ(DBMgr::Get<DBLevel>(2)->BigInc(), 1500);
    EXPECT_EQ(DBMgr::Get<DBLevelItem>(2)->BigInc(), 2000);
    EXPECT_EQ(DBMgr::Get<DBLevelAttribute>(1)->BigInc(), 131);
    // Loading keeps the texts unread, so 1.05, which is not whole, and the quoted 10 fail only
    // when asked for. The second round shows that a failed reading fails again and leaves no
    // half-made value behind.
    for (int read = 0; read < 2; ++read) {
        EXPECT_ANY_THROW(DBMgr::Get<DBLevel>(1)->BigInc());
        EXPECT_ANY_THROW(DBMgr::Get<DBLevel>(2)->Price());
    }
}

TEST_F(Tables, PricesOfHighLevelsAreRaised) {
    // The header is the first line, so the price of a level is that many lines below it.
    std::string text = "price";
    for (int level = 1; level <= 21'000; ++level)
        text += level == 15'000 ? "\n5000" : "\n1.5E+200";
    Load({{"Level.csv", text}});

    // Above level 13,000 the exponent grows by 20 for each thousand begun: level 19,000 is in the
    // sixth, so 200 + 120 = 320. The growth stops at 140, so level 21,000 has the same price as
    // 19,001. A price without an exponent, like the 5000, is left alone.
    const std::pair<int, const char*> cases[] = {
        {13'000, "1.5E+200"}, {13'001, "1.5E+220"}, {14'000, "1.5E+220"}, {14'001, "1.5E+240"},
        {15'000, "5000"},     {19'000, "1.5E+320"}, {19'001, "1.5E+340"}, {21'000, "1.5E+340"}};
    for (const auto& [level, price] : cases)
        EXPECT_EQ(DBMgr::Get<DBLevel>(level)->S_Price, price) << level;
}

TEST_F(Tables, TheBakedOnesLoadWithoutComplaint) {
    // Unknown words do not stop a load but only print a line with "Error", so the console has to
    // be checked as well as the absence of an exception.
    testing::internal::CaptureStdout();
    DBMgr::Instance().Initialize();
    EXPECT_NO_THROW(DBMgr::Instance().LoadDataBase());
    EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(HasSubstr("Error")));
    EXPECT_EQ(DBMgr::GetAll<DBLevel>().size(), 27'000U);
}

TEST_F(Tables, TextsComeByIdOrByRecord) {
    // The words in brackets stand for a comma and a line break, which would otherwise end the cell
    // or the row.
    TextTable::LoadFrom("KEY,US\n100012,Hay(comma) oats(line)and ale");
    EXPECT_EQ(DBMgr::GetText(ContentsIndex::Quest, 12), "Hay, oats\nand ale");
    // An id without a text comes back as it is.
    EXPECT_EQ(DBMgr::GetText("1000000013"), "1000000013");
}

} // namespace
} // namespace ruvenhall
