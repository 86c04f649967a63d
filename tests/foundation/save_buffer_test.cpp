/*
 * Checks the game's save format against flatc, which works from a layout written out here and so
 * acts as an independent reader and writer. A generated JSON save goes through flatc into bytes,
 * through OpenSave and UnPackTo into the game's object, and through PackSave and flatc back into
 * JSON. Other tests read shipped bytes by the game's own schema, leave fields out, and damage the
 * bytes to see that OpenSave refuses them. The tests need flatc to be found by the shell.
 */
#include "foundation/save_buffer.h"

#include "constants/random_source.h"
#include "foundation/json.h"
#include "foundation/run_tool.h"
#include "foundation/util.h"

#include <regex>

namespace ruvenhall {
namespace {

/// The layout that players' saves have. It is written out apart from the schema, so that moving, renaming or
/// retyping a field there fails here.
const std::string ShippedLayout = R"(
table Flat_Quest { Index:int; EndTimeTick:long; Use:ubyte; Auto:ubyte; UpgradeLevel:int; }
table Flat_Soldier { Index:int; Level:int; Enchant:int; Type:int; SlotAdd:bool; ScroolType:int;
  SoldOut:bool; HaveSoldier:int; Explan:bool; Transcend:int; }
table Flat_Achievement { Index:int; Condition:int; Success:bool; Reward:bool; }
table Flat_Box { Index:int; EndTime:long; Success:bool; Open:bool; Explan:bool; }
table Flat_Item { Index:int; Level:int; Count:int; Explan:bool; }
table Flat_Attribute { Index:int; Level:int; }
table Flat_All_Data {
  Story:int; Gold:string; Honor:int; Carat:int; SoulStone:int; Tutorial:int; Stage:int; RevivalCount:int;
  SoldierTeamLevel:int; AccumulateHonor:int; HighStage:int; AutoQuestIndex:int; FreeHonorCount:int;
  Language:int; GameSpeedType:int; GameSpeedTime:double; LastFreeBoxTime:long; LastDungeonTime:long;
  SoldierChangeTime:long; FreeGoldTime:long; InitializeTime:long; QuillomarUserId:string; Etc:string;
  quest:[Flat_Quest]; soldier:[Flat_Soldier]; soldierBuy:[Flat_Soldier]; soldierTeam:[Flat_Soldier];
  achievement:[Flat_Achievement]; box:[Flat_Box]; item:[Flat_Item]; attribu:[Flat_Attribute]; Unused:int;
  LogoutTime:long; Alarm:int; LastOpenQuestIndex:int; SoldierTicket_Rank1:int; SoldierTicket_Rank2:int;
  SoldierTicket_Rank3:int; ItemTicket_Rank1:int; ItemTicket_Rank2:int; ItemTicket_Rank3:int; soundBG:bool;
  soundEffect:bool; gdpr_agree:bool; SpeedUp_SkillCoolTime:long; SpeedUp_Skill_Use:bool;
  GoldUp_SkillCoolTime:long; GoldUp_Skill_Use:bool; AtkUp_SkillCoolTime:long; AtkUp_Skill_Use:bool;
  OneTimePackageBuy:bool; AdFree:bool; NotiPush_on1:bool; NotiPush_on2:bool; NotiPush_on3:bool;
  NotiPush_on4:bool; NotiPush_on5:bool; NotiPush_on6:bool; NotiPush_on7:bool; NotiPush_on8:bool;
  NotiPush_on9:bool; NotiPush_on10:bool; NotiPush_on11:bool; NotiPush_on12:bool; NotiPush_on13:bool;
  Noti_1:int; Noti_2:int; Noti_3:int; Noti_4:int; Noti_5:int; Noti_6:int; Noti_7:int; Noti_8:int;
  Noti_9:int; Noti_10:int; Noti_11:int; Noti_12:int; Noti_13:int; Noti_Time1:long; Noti_Time2:long;
  Noti_Time3:long; Noti_Time4:long; Noti_Time5:long; Noti_Time6:long; Noti_Time7:long; Noti_Time8:long;
  Noti_Time9:long; Noti_Time10:long; Noti_Time11:long; Noti_Time12:long; Noti_Time13:long;
  NotiPush_on_high1:bool; NotiPush_on_high2:bool; NotiPush_on_high3:bool; NotiPush_on_high4:bool;
  Noti_high_1:int; Noti_high_2:int; Noti_high_3:int; Noti_high_4:int; Noti_Time_high_1:long;
  Noti_Time_high_2:long; Noti_Time_high_3:long; Noti_Time_high_4:long; Stage_50:bool; Stage_100:bool;
  Stage_150:bool; Stage_200:bool; Stage_300:bool; Stage_400:bool; Stage_500:bool; TimeFreeCoolTime:long;
  GameSpeedUpTime:double; GameGoldUpTime:double; GameAtkUpTime:double; Nickname:string; CountryNum:int;
  LastHighStage:int; AdFreePackageBuy:bool; Daily_Free_Carat:int; DailyFreeTime:double; Honor_New:string;
  Carat_New:string; SoulStone_New:string; NewGoodsChange:bool; AccumulateHonor_New:string;
  GameVersion:string; NickNameTime:long; PayCount:int; PayList:string; RADComplete:long; RADClick:long;
  RewardAD_Count:long; gdpr_agree_new:bool;
}
root_type Flat_All_Data;
)";

/// A table with a value of its own in every field. Flags can only differ from their neighbours, so each is
/// one bit of its number; over eight values of `bit`, no two flags agree.
nlohmann::json Sample(const std::string& table, int bit, int& number) {
    // Group 1 is the field's name, group 2 the bracket that marks a list, group 3 the type. The
    // iterator below keeps a pointer to the expression and to the searched text, so both must
    // outlive the loop.
    static const std::regex Field(R"((\w+):(\[?)(\w+))");
    const std::size_t start = ShippedLayout.find("table " + table + " ");
    // A table holds no inner braces, so its first closing brace ends it. The table's own name is
    // no match, as no colon follows it.
    const std::string body = ShippedLayout.substr(start, ShippedLayout.find('}', start) - start);

    nlohmann::json sample;
    for (std::sregex_iterator field(body.begin(), body.end(), Field), end; field != end; ++field) {
        nlohmann::json& value = sample[field->str(1)];
        const std::string type = field->str(3);
        // The count is shared with the nested tables through the reference, so no two fields get
        // the same number. A full save takes 133 for its own fields and 100 for its lists, 233 in
        // all. That still fits a ubyte field and the eight bits that tell flags apart.
        ++number;
        // A list gets two elements with different numbers, so that swapped, repeated or lost
        // elements show. For flags, number 5 is binary 101: true for bit 0, false for bit 1, true
        // for bit 2. Long values lie far above 2^53, so a detour through a double would change
        // them.
        if (field->length(2) > 0)
            value = {Sample(type, bit, number), Sample(type, bit, number)};
        else if (type == "bool")
            value = (number >> bit & 1) != 0;
        else if (type == "string")
            value = "루벤 " + std::to_string(number);
        else if (type == "double")
            value = number + 0.5;
        else
            value = type == "long" ? 640'000'000'000'000'000 + number : number;
    }
    return sample;
}

class SaveBuffer : public testing::Test {
protected:
    SaveBuffer() { folder.Write("save.fbs", ShippedLayout); }

    std::vector<std::uint8_t> WrittenByFlatc(const nlohmann::json& save) {
        folder.Write("in.json", Json::Write(save));
        // flatc names its output after its input, so in.json becomes in.bin.
        return Util::StringToByte(RunTool(folder, "flatc --no-warnings --binary save.fbs in.json", "in.bin"));
    }

    nlohmann::json ReadByFlatc(const std::vector<std::uint8_t>& bytes) {
        folder.Write("out.bin", std::string(bytes.begin(), bytes.end()));
        // Without --defaults-json, fields that hold their default, such as a false flag, would be
        // left out and look lost. --raw-binary lets flatc take a buffer without a file identifier,
        // and the two dashes part the schema from the binary input.
        return Json::Read<nlohmann::json>(RunTool(
            folder,
            "flatc --no-warnings --json --strict-json --defaults-json --raw-binary save.fbs -- out.bin",
            "out.json"));
    }

    // Counting starts at 0 each time, so a field has the same number for every bit and only the
    // flags change.
    static nlohmann::json FullSave(int bit) {
        int number = 0;
        return Sample("Flat_All_Data", bit, number);
    }

    TemporaryFolder folder;
};

TEST_F(SaveBuffer, EveryFieldSurvivesFromFlatcThroughTheGameAndBack) {
    for (int bit = 0; bit < 8; ++bit) {
        nlohmann::json expected = FullSave(bit);
        // Guards the generator itself: if the expression missed a field of the layout, the
        // comparison below would never notice.
        ASSERT_EQ(expected.size(), 133U);
        const auto bytes = WrittenByFlatc(expected);
        // This has to stop the test, as the result is dereferenced two lines on.
        ASSERT_TRUE(OpenSave(bytes));
        Common::Flat_All_DataT save;
        OpenSave(bytes)->UnPackTo(&save);

        // The value of this one field is not carried through the game, so flatc reports the
        // default.
        expected["Unused"] = 0;
        // The diff is a list of changes, empty when both are equal, so a failure names just the
        // fields that differ.
        EXPECT_EQ(nlohmann::json::diff(expected, ReadByFlatc(PackSave(save))), nlohmann::json::array());
    }
}

TEST_F(SaveBuffer, TheSchemaNamesEveryFieldAsShipped) {
    const nlohmann::json sample = FullSave(0);
    // These bytes must be made before save.fbs is replaced, so that they follow the shipped layout
    // while the reading below follows the game's schema.
    const auto bytes = WrittenByFlatc(sample);
    const auto schema = ReadWholeFile(RUVENHALL_SAVE_SCHEMA).value();
    folder.Write("save.fbs", Util::ByteToString(schema));

    const nlohmann::json read = ReadByFlatc(bytes);
    // A field that was renamed reads as null here, and one that was moved or retyped shows another
    // value. Unused must be missing under that name. Names that only the game's schema has are not
    // looked at.
    for (const auto& [name, value] : sample.items())
        EXPECT_EQ(read.value(name, nlohmann::json()), name == "Unused" ? nlohmann::json() : value) << name;
}

TEST_F(SaveBuffer, EmptyTextsAndListsAreWrittenButMayBeAbsentInOldSaves) {
    const auto written = PackSave({});
    EXPECT_TRUE(OpenSave(written)->Nickname());
    EXPECT_TRUE(OpenSave(written)->box());

    // An empty object makes a save with no field set, so texts and lists come back as null
    // pointers. Code that reads a save must expect that; ElementsOf turns a null list into an
    // empty range.
    const auto old = WrittenByFlatc(nlohmann::json::object());
    ASSERT_TRUE(OpenSave(old));
    EXPECT_FALSE(OpenSave(old)->Nickname());
    EXPECT_TRUE(ElementsOf(OpenSave(old)->box()).empty());
}

TEST_F(SaveBuffer, TruncatedOrGarbledBytesAreRefused) {
    const auto good = WrittenByFlatc(FullSave(0));
    // Up to three bytes at the end are padding.
    for (std::size_t size = 0; size + 3 < good.size(); ++size)
        ASSERT_FALSE(OpenSave(std::vector(good.begin(), good.begin() + size))) << size;

    // OpenSave gives pointers into the bytes it was handed, so a distance from the start of good
    // is also the right place in a copy.
    const auto* gold = OpenSave(good)->Gold();
    const auto offsetOf = [&](const void* place) {
        return static_cast<const std::uint8_t*>(place) - good.data();
    };
    // The four places are the offset to the root, the length of a text, the zero that ends it and
    // the length of a list. Offsets and lengths are little-endian with 32 bits, so 0x7F in the
    // third byte makes them at least 0x7F0000 = 8323072, far past the end.
    for (const std::ptrdiff_t at :
         {std::ptrdiff_t{2}, offsetOf(gold) + 2, offsetOf(gold->c_str() + gold->size()),
          offsetOf(OpenSave(good)->item()) + 2}) {
        auto garbled = good;
        garbled[at] = 0x7F;
        EXPECT_FALSE(OpenSave(garbled)) << at;
    }

    // A changed value cannot be told from a true one, but whatever is let through must be safe to read.
    RandomSource random(1);
    for (int round = 0; round < 2000; ++round) {
        auto garbled = good;
        garbled[random.Next(0, static_cast<int>(good.size()))] = static_cast<std::uint8_t>(random.NextBits());
        Common::Flat_All_DataT save;
        // Unpacking follows every text and list of the save, so it would touch any offset wrongly
        // let through.
        if (const auto* root = OpenSave(garbled))
            root->UnPackTo(&save);
    }
}

} // namespace
} // namespace ruvenhall
