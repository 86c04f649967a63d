/*
 * Turns the player's state into the bytes of a save, and reads and writes small one-line text
 * files. `AllSaveBytes` has `WriteState` fill a save object through `LinkFields` and `WriteList`,
 * adds what the state does not hold, packs the result and, if asked, hands it to the file writer.
 * The state itself is only read on this path.
 */
#include "constants/build_settings.h"
#include "engine/console.h"
#include "foundation/db_records.h"
#include "foundation/save_buffer.h"
#include "foundation/util.h"
#include "platform/whole_file.h"
#include "player/player_mgr.h"
#include "player/save_fields.h"
#include "runtime/sound_mgr.h"

#include <fmt/format.h>

namespace ruvenhall {

namespace {

// The `link` that copies from the game to the save.
struct Write {
    template <class Field, class Saved>
    void operator()(const Field& field, Saved& saved) const {
        // The cast lets enums and numbers of other widths share this one overload.
        saved = static_cast<Saved>(field);
    }
    // For a `DateTime` and a 64-bit field both overloads fit equally well, and the language then
    // prefers this one because it is not a template.
    void operator()(const DateTime& time, std::int64_t& ticks) const { ticks = time.Ticks(); }
};

template <class Record, class Saved>
Saved WriteRecord(const Record& record) {
    Saved saved;
    if constexpr (requires { record.Explan; }) {
        // A placeholder has no design record to name it, so it is saved with its list number and
        // marked by `Explan`. Its other fields keep the save's defaults, apart from a count where
        // the type has one.
        if (record.Explan && !record.DB) {
            saved.Index = record.m_Index;
            saved.Explan = true;
            if constexpr (requires { record.Count; })
                saved.Count = record.Count;
            return saved;
        }
    }
    // The design index is the lasting identity, since the list control renumbers `m_Index`.
    saved.Index = record.DB ? record.DB->Index : record.m_Index;
    LinkFields(record, saved, Write{});
    return saved;
}

template <class Record, class Saved>
SavedList<Saved> WriteList(const RecordList<Record>& records, const SavedList<Saved>& unknown) {
    SavedList<Saved> list;
    list.reserve(records.size() + unknown.size());
    for (const auto& record : records)
        list.push_back(std::make_unique<Saved>(WriteRecord<Record, Saved>(*record)));
    // The unknown records are cloned, not moved, because the next save needs them again. Five
    // known and two unknown records give seven entries, the unknown ones last.
    for (const auto& saved : unknown)
        list.push_back(std::make_unique<Saved>(*saved));
    return list;
}

void WriteState(const SavedState& state, Common::Flat_All_DataT& save) {
    LinkFields(state, save, Write{});
    // The balances go out as text because a `BigInteger` can outgrow a fixed-width field.
    save.Gold = state.m_Gold.ToString();
    save.Honor_New = state.m_Honor_New.ToString();
    save.Carat_New = state.m_Carat_New.ToString();
    save.SoulStone_New = state.m_SoulStone_New.ToString();
    save.AccumulateHonor_New = state.m_AccumulateHonor_New.ToString();
    save.Honor = state.m_Honor;
    save.Carat = state.m_Carat;
    save.SoulStone = state.m_SoulStone;
    save.AccumulateHonor = state.m_AccumulateHonor;
    save.PayList = state.MyPaylist.ToJson();

    // An empty save takes the place of missing unknown records, so the lists below need no null
    // check.
    static const Common::Flat_All_DataT none;
    const Common::Flat_All_DataT& unknown = state.unknownRecords ? *state.unknownRecords : none;
    save.quest = WriteList(state.Quest, unknown.quest);
    save.soldier = WriteList(state.Soldier, unknown.soldier);
    save.soldierBuy = WriteList(state.SoldierBuy, unknown.soldierBuy);
    save.soldierTeam = WriteList(state.SoldierTeam, unknown.soldierTeam);
    save.achievement = WriteList(state.Achievement, unknown.achievement);
    save.box = WriteList(state.Box, unknown.box);
    save.item = WriteList(state.Item, unknown.item);
    save.attribu = WriteList(state.Attribute, unknown.attribu);
}

} // namespace

std::vector<std::uint8_t> PlayerMgr::AllSaveBytes(bool isFileSave) {
    Common::Flat_All_DataT save;
    // This also copies the state's `LogoutTime`, so the line that replaces it must come later. The
    // state keeps its own value.
    WriteState(*this, save);
    // Should the game be killed, the time away counts from its last save.
    save.LogoutTime = DateTime::Now().Ticks();
    // The sound switches live in `SoundMgr`, outside the saved state, and are fetched separately.
    save.soundBG = SoundMgr::Instance().IsBGSound;
    save.soundEffect = SoundMgr::Instance().IsSoundEffect;
    save.GameVersion = BuildSettings::Version;

    std::vector<std::uint8_t> bytes = PackSave(save);
    // The game goes on while the folder is synced, which makes the rename last; the next write waits for it.
    if (isFileSave && !WriteWholeFileSoon(Util::pathForDocumentsFile(SaveFileName), bytes)) {
        SaveData_Able = true;
        Console::Error(
            fmt::format("Could not write the save file {}", Util::pathForDocumentsFile(SaveFileName)));
    }
    // The caller gets the bytes even when the write was refused or not asked for; the revival
    // backup relies on the latter.
    return bytes;
}

// The added line break ends the text for `Parse`, which returns only the first line, so text with
// a break inside would come back cut.
void PlayerMgr::WriteData(const std::string& filename, const std::string& strData) const {
    if (!Util::ByteArrayToFile(filename, Util::StringToByte(strData + '\n')))
        throw std::runtime_error(fmt::format("Could not write {}", Util::pathForDocumentsFile(filename)));
}

std::optional<std::string> PlayerMgr::Parse(const std::string& filename) const {
    const auto bytes = Util::FileToByteArray(filename);
    if (!bytes)
        return std::nullopt;
    const std::string text = Util::ByteToString(*bytes);
    // Without a line break the search yields `npos`, and the whole text is returned. An empty file
    // gives an empty string, while an unreadable one gives no value.
    return text.substr(0, text.find_first_of("\r\n"));
}

} // namespace ruvenhall
