/*
 * Checks that the player's state survives being written to a FlatBuffers save and read back, and
 * that old, damaged or foreign saves are handled. Most tests unpack the current save into a plain
 * object, edit a few fields, pack it again and pass it to AllLoad, so the input is valid apart
 * from the edit. Loading falls into three outcomes: a value is taken over, it is repaired, or the
 * whole save is refused with an exception. A refused save must leave the player exactly as it was.
 */
#include "rules_fixture.h"
#include "runtime/sound_mgr.h"

#include <filesystem>

namespace ruvenhall {
namespace {

using Save = Common::Flat_All_DataT;
using Edit = std::function<void(Save&)>;

class Saving : public RulesFixture {
protected:
    // The buffer stays in a local variable because the opened table reads straight from it.
    // UnPackTo copies the content, so the returned object no longer depends on those bytes.
    Save Unpacked() {
        const auto bytes = Snapshot();
        Save save;
        OpenSave(bytes)->UnPackTo(&save);
        return save;
    }

    /// Loads the player's own save after `edit` has changed it.
    void Load(const Edit& edit, bool iscloud = false) {
        Save save = Unpacked();
        edit(save);
        player.AllLoad(PackSave(save), iscloud);
    }
};

TEST_F(Saving, EveryPlainFieldSurvivesALoadAndASave) {
    // Each of the root's fields in turn gets a value of its own, which must come back in that field alone.
    Load([](Save& save) { save.GameSpeedUpTime = save.GameGoldUpTime = save.GameAtkUpTime = 9; });
    // The timers were set to 9 beforehand because a load switches off a skill whose time has run
    // out. Without them the skill flags flipped below would not come back.
    const auto original = Snapshot();
    const std::set<int> notPlain{1,  2,  3,  4,  9,  21,  22,  23,  24,  25,  26,  27,
                                 28, 29, 30, 31, 32, 114, 120, 121, 122, 124, 125, 128};
    // FlatBuffers store scalars in little-endian order, so the address of a field is that of its
    // lowest byte. This edit suits scalars alone: a string or vector field holds an offset, and
    // changing it would damage the buffer.
    const auto lowByte = [](auto& bytes, int id) {
        auto* root = flatbuffers::GetMutableRoot<flatbuffers::Table>(bytes.data());
        return root->GetAddressOf(flatbuffers::FieldIndexToOffset(id));
    };
    // Fields equal to their default are normally left out of a FlatBuffer and have no address to
    // write to. ForceDefaults stores them too, and packing both sides this way makes them
    // comparable byte for byte.
    const auto withAllFields = [](const std::vector<std::uint8_t>& bytes) {
        Save save;
        OpenSave(bytes)->UnPackTo(&save);
        flatbuffers::FlatBufferBuilder builder;
        builder.ForceDefaults(true);
        builder.Finish(Common::Flat_All_Data::Pack(builder, &save));
        return std::vector(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    };

    for (int id = 0; id <= 132; ++id) {
        if (notPlain.contains(id))
            continue;
        // The copy is made afresh from the original in each round, so exactly one field differs
        // and a value loaded into the wrong field shows up in the comparison.
        auto edited = withAllFields(original);
        std::uint8_t& value = *lowByte(edited, id);
        const bool mustStayPositive = id == 6;
        // Flipping the lowest bit turns a flag into its opposite and changes a number slightly.
        // Field 6 gets a fixed 7 because the flip could turn a 1 into 0, which loading would not
        // accept.
        value = mustStayPositive ? 7 : value ^ 1;
        if (id == 34) {
            // The last opened quest is only kept when it names no closed quest.
            value = 99;
        }
        player.AllLoad(edited, false);
        EXPECT_EQ(withAllFields(Snapshot()), edited) << "field " << id;
    }
}

TEST_F(Saving, FamiliesAndTextsGoToTheirOwnFields) {
    // Thirty digits exceed any built-in integer, so the amount has to travel as text. The families
    // below count differently on the two sides: array positions start at 0, so reminder 12 belongs
    // to the field ending in 13.
    player.m_Carat_New = BigInteger("123456789012345678901234567890");
    player.SoldierTicket(2) = 4;
    player.ItemTicket(3) = 5;
    player.m_stage_clear[2] = true;
    player.freeBoxReminders[12] = {true, 77, DateTime(1234)};
    player.highStageReminders[1].id = 88;
    player.MyPaylist.Paylist = {7, 13};
    // A placeholder in the squad team has no level of its own; the 1 set here must be saved as 0.
    player.SoldierTeam[0]->Level = 1;
    const auto item = std::make_shared<ItemCellData>();
    const auto box = std::make_shared<BoxCellData>();
    item->m_Index = box->m_Index = Constant::ExplanIndex;
    item->Explan = box->Explan = true;
    item->Level = 5;
    item->Count = 3;
    box->EndTime = DateTime(99);
    box->Success = box->Open = true;
    player.Item.push_back(item);
    player.Box.push_back(box);
    // The clock moves on before saving, so the expected LogoutTime can only come from the moment
    // of the save.
    Advance(1);

    const Save save = Unpacked();
    EXPECT_EQ(save.Carat_New, "123456789012345678901234567890");
    EXPECT_EQ(std::tuple(save.SoldierTicket_Rank2, save.ItemTicket_Rank3, save.Stage_150),
              std::tuple(4, 5, true));
    EXPECT_EQ(std::tuple(save.NotiPush_on13, save.Noti_13, save.Noti_Time13, save.Noti_high_2),
              std::tuple(true, 77, 1234, 88));
    EXPECT_EQ(save.PayList, R"({"Paylist":[7,13]})");
    EXPECT_EQ(save.LogoutTime, DateTime::Now().Ticks());
    EXPECT_EQ(save.attribu[1]->Index, 25);
    EXPECT_EQ(std::tuple(save.soldierTeam[0]->Index, save.soldierTeam[0]->Level), std::tuple(1'000'000, 0));
    // A placeholder keeps only its number and, for an item, its copies.
    EXPECT_EQ(std::tuple(save.item[0]->Index, save.item[0]->Level, save.item[0]->Count, save.item[0]->Explan),
              std::tuple(1'000'000, 0, 3, true));
    EXPECT_EQ(std::tuple(save.box[0]->EndTime, save.box[0]->Success, save.box[0]->Open, save.box[0]->Explan),
              std::tuple(0, false, false, true));
}

TEST_F(Saving, FailedWriteLeavesTheStateDirtyAndSaysSo) {
    // The file is replaced by a directory of the same name with something in it, which makes the
    // write fail. The bytes are still returned, and SaveData_Able stays set so that the state
    // still counts as unsaved.
    std::filesystem::remove(Util::pathForDocumentsFile("UserData"));
    data.Write("UserData/in the way", "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(player.AllSaveBytes(true), Snapshot());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("UserData"));
    EXPECT_TRUE(player.SaveData_Able);
}

TEST_F(Saving, OldVersionsBalancesAreMigrated) {
    struct Case {
        const char* version;
        bool marked;
        std::int64_t honor;
        bool markedAfter;
    };
    // The old balance is used when the save is unmarked and its version is at most 1.0.13, empty
    // or has an unreadable last part. A negative old balance counts as one that ran past the int
    // range: -1 becomes 4'294'967'294, twice INT_MAX. A marked save keeps its new balance of 77
    // whatever its version, and the old field is written back as 0.
    for (const Case& c : {Case{"1.0.13", false, 4'294'967'294, true},
                          {"", false, 4'294'967'294, true},
                          {"1.0.x", false, 4'294'967'294, true},
                          {"1.0.14", false, 77, false},
                          {"1.0.13", true, 77, true},
                          {"", true, 77, true}}) {
        Load([&](Save& save) {
            save.GameVersion = c.version;
            save.NewGoodsChange = c.marked;
            save.Honor = -1;
            save.Honor_New = "77";
        });
        EXPECT_EQ(player.m_Honor_New, c.honor) << c.version;
        EXPECT_EQ(player.m_newGoodsChange, c.markedAfter) << c.version;
        EXPECT_EQ(Unpacked().Honor, 0);
    }
}

TEST_F(Saving, ShortAmountsMayBeInSuffixNotation) {
    // Plain digits are read as they stand. The suffix a multiplies by a thousand and b by a
    // million, with decimals allowed before it, so 1.5a is 1500.
    for (const auto& amount :
         {std::pair{"12345678", 12'345'678}, {"1234567", 1'234'567}, {"1.5a", 1500}, {"2.5b", 2'500'000}}) {
        Load([&](Save& save) { save.Gold = amount.first; });
        EXPECT_EQ(player.m_Gold, amount.second);
    }
}

TEST_F(Saving, LoadRepairsWhatItCan) {
    Load([](Save& save) {
        save.SpeedUp_Skill_Use = save.GoldUp_Skill_Use = save.AtkUp_Skill_Use = true;
        save.GameSpeedUpTime = -3;
        save.GameAtkUpTime = 0.5;
        save.DailyFreeTime = -5;
        save.SoldierTeamLevel = 231;
        save.LogoutTime = 0;
        save.LastOpenQuestIndex = 5;
        save.PayList.clear();
        std::erase_if(save.achievement, [](const auto& achievement) { return achievement->Index == 8; });
    });
    // Of the three active skills only the one with time left stays on. Half a second is enough,
    // while -3 is raised to 0 and ends its skill.
    EXPECT_EQ(std::tuple(player.SpeedUp_Skill_Use, player.GoldUp_Skill_Use, player.AtkUp_Skill_Use),
              std::tuple(false, false, true));
    EXPECT_EQ(player.GameSpeedUpTime, 0);
    EXPECT_EQ(player.Daily_Free_Time, 0);
    EXPECT_EQ(player.m_SoldierTeamLevel, 230);
    EXPECT_EQ(player.LogoutTime, DateTime::Now());
    EXPECT_EQ(player.m_LastOpenQuestIndex, 4);
    // The missing achievement 8 is created again and added at the end of the list.
    EXPECT_EQ(player.Achievement.back()->DB->Index, 8);
}

TEST_F(Saving, UnusableSaveThrowsAndChangesNothing) {
    // Some entries are well formed but out of bounds, such as 500 valid digits. In "unknown squad"
    // the only soldier left has no design row, which would leave the squad empty; one unknown
    // soldier among several is accepted, as the next test shows.
    const std::map<std::string, Edit> faults{
        {"no gold", [](Save& save) { save.Gold.clear(); }},
        {"bad digits", [](Save& save) { save.Carat_New = "1234567x9"; }},
        {"huge amount", [](Save& save) { save.SoulStone_New = std::string(500, '9'); }},
        {"short version", [](Save& save) { save.GameVersion = "1.20"; }},
        {"bad time", [](Save& save) { save.Noti_Time_high_4 = -1; }},
        {"bad quest time", [](Save& save) { save.quest[0]->EndTimeTick = INT64_MAX; }},
        {"no number", [](Save& save) { save.GameGoldUpTime = std::nan(""); }},
        {"endless wait", [](Save& save) { save.DailyFreeTime = 1e300; }},
        {"stage 0", [](Save& save) { save.Stage = 0; }},
        {"level 0", [](Save& save) { save.soldier[1]->Level = 0; }},
        {"negative attribute", [](Save& save) { save.attribu[9]->Level = -3; }},
        {"no squad", [](Save& save) { save.soldier.clear(); }},
        {"unknown squad", [](Save& save) { save.soldier.resize(1), save.soldier[0]->Index = 555; }},
        {"bad pay list", [](Save& save) { save.PayList = "{"; }},
    };
    const auto before = Snapshot();
    for (const auto& fault : faults) {
        // Three valid changes accompany each fault. If loading applied values before it had
        // checked the whole save, one of them would show in the snapshot.
        const Edit edit = [&](Save& save) {
            save.Story = 1;
            save.soundBG = false;
            save.Nickname = "Other";
            fault.second(save);
        };
        EXPECT_THROW(Load(edit), std::exception) << fault.first;
        EXPECT_EQ(Snapshot(), before) << fault.first;
    }
    // Truncated buffers have to be refused as well, from an empty one through 3 bytes, too short
    // for the root offset, to half a save.
    for (const std::size_t length : {std::size_t{0}, std::size_t{3}, before.size() / 2})
        EXPECT_THROW(player.AllLoad(std::span(before).first(length), false), std::exception);
    EXPECT_THAT(ports.calls, IsEmpty());
}

TEST_F(Saving, RecordsOfUnknownRowsStayOutOfTheGameButInTheSave) {
    GiveItem(1);
    GiveReadyBox(1);
    Load([](Save& save) {
        save.quest[4]->Index = save.soldier[0]->Index = save.item[0]->Index = save.box[0]->Index = 555;
        save.achievement[0]->Index = save.attribu[0]->Index = save.soldierBuy[0]->Index = 555;
        save.soldier[0]->Level = 40;
    });
    EXPECT_EQ(std::tuple(player.Quest.size(), player.Soldier.size(), player.Item.size(), player.Box.size()),
              std::tuple(4U, 3U, 0U, 0U));
    // The game runs on for a moment with the shortened lists, so the unknown records are shown to
    // survive ordinary play and not just a load followed by a save.
    player.SetGameTime(1);
    player.RewardStage();

    const Save save = Unpacked();
    // The unknown soldier was loaded from the squad but is written at the end of the team list,
    // with its level of 40 intact.
    EXPECT_EQ(std::tuple(save.soldierTeam.back()->Index, save.soldierTeam.back()->Level),
              std::tuple(555, 40));
    EXPECT_EQ(save.item.back()->Index, 555);
    EXPECT_EQ(save.attribu.back()->Index, 555);
}

TEST_F(Saving, CloudLoadKeepsWhatBelongsToTheDevice) {
    player.RankBlock = true;
    Load(
        [](Save& save) {
            save.Language = 1;
            save.gdpr_agree = save.gdpr_agree_new = true;
            save.RewardAD_Count = 9;
            save.Stage = 50;
            save.soundBG = false;
        },
        true);
    // These four keep the device's values although the cloud save carried others. The stage and
    // the sound setting checked below do come from the save.
    EXPECT_EQ(
        std::tuple(player.m_Language, player.m_gdpr_agree, player.m_gdpr_agree_new, player.m_rewardAD_count),
        std::tuple(Language::US, false, false, 0));
    EXPECT_EQ(player.m_Stage, 50);
    EXPECT_FALSE(SoundMgr::Instance().IsBGSound);
    EXPECT_TRUE(player.RankBlock);

    // A different nickname lifts the rank block and drops the cached rank list. The list of calls
    // covers both loads, so the first one, which kept the nickname, made none.
    Load([](Save& save) { save.Nickname = "Other"; }, true);
    EXPECT_FALSE(player.RankBlock);
    EXPECT_THAT(ports.calls, ElementsAre("DropCachedRankList"));
}

TEST_F(Saving, LineFiles) {
    EXPECT_EQ(player.Parse("Note"), std::nullopt);
    player.WriteData("Note", "first\r\nsecond");
    // Reading returns the first line alone, without its carriage return. A file that does not
    // exist gives nullopt, which keeps it distinct from an empty line.
    EXPECT_EQ(player.Parse("Note"), "first");
}

} // namespace
} // namespace ruvenhall
