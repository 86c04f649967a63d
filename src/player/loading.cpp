/*
 * Turns the bytes of a save into the player's state. AllLoad unpacks the buffer and builds a
 * separate SavedState in steps: plain fields, balances, then records matched with their design
 * rows. That state is checked by RequirePlayable, mended by Repair and only then moved into the
 * player, so a save that throws on the way leaves the running game as it was. Records whose design
 * is not known are mostly set aside in unknownRecords instead of failing the load.
 */
#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "foundation/save_buffer.h"
#include "foundation/string_tools.h"
#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "player/ports/ranking_port.h"
#include "player/save_fields.h"
#include "runtime/sound_mgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ruvenhall {

namespace {

using Common::Flat_All_DataT;

/// The last version whose balances may still be 32-bit numbers ends in this.
constexpr int LastLegacyVersion = 13;
/// Saves older than this daily achievement lack its record.
constexpr int DailyWatchAdKey = 8;

void Require(bool holds, std::string_view fault) {
    if (!holds)
        throw std::runtime_error(fmt::format("The save cannot be loaded: {}", fault));
}

struct Read {
    template <class Field, class Saved>
    void operator()(Field& field, const Saved& saved) const {
        // LinkFields calls this for pairs of fields. A NaN has to be stopped here because it would
        // slip through later tests such as `secondsLeft <= 0`, and casting it to an integer is
        // undefined.
        if constexpr (std::is_floating_point_v<Saved>)
            Require(std::isfinite(saved), "a time is not a number");
        field = static_cast<Field>(saved);
    }
};

BigInteger ReadAmount(const std::string& text) {
    Require(!text.empty(), "a balance is missing");
    return ReadAmountText(text);
}

/// A balance that had wrapped below zero comes back one short, as it always has.
BigInteger ReadLegacyAmount(int amount) {
    // The sum is done in 64 bits; -1 becomes 4294967294.
    return amount >= 0 ? amount : std::int64_t{amount} + std::numeric_limits<std::uint32_t>::max();
}

bool HasLegacyAmounts(const Flat_All_DataT& save) {
    int version = 0;
    if (!save.GameVersion.empty()) {
        const auto numbers = Strings::Split(save.GameVersion, '.');
        Require(numbers.size() >= 3, "its version has fewer than three numbers");
        // With the flag unset, "1.0.13" is legacy and "1.0.14" is not. An empty version, or a
        // third part that is no number, counts as 0 and so as legacy.
        version = Strings::ToInt(numbers[2]).value_or(0);
    }
    return version <= LastLegacyVersion && !save.NewGoodsChange;
}

void ReadBalances(const Flat_All_DataT& save, SavedState& state) {
    const bool legacy = HasLegacyAmounts(save);
    // Picks one of the two saved forms for the four balances that have both; Gold has just the
    // text form.
    const auto read = [legacy](int number, const std::string& text) {
        return legacy ? ReadLegacyAmount(number) : ReadAmount(text);
    };
    state.m_Gold = ReadAmount(save.Gold);
    state.m_Honor_New = read(save.Honor, save.Honor_New);
    state.m_Carat_New = read(save.Carat, save.Carat_New);
    state.m_SoulStone_New = read(save.SoulStone, save.SoulStone_New);
    state.m_AccumulateHonor_New = read(save.AccumulateHonor, save.AccumulateHonor_New);
    if (legacy)
        state.m_newGoodsChange = true;
}

template <class Record, class Design, class Saved>
std::shared_ptr<Record> ReadRecord(const Design* design, const Saved& saved) {
    // `design` is null for a placeholder, so the record type must accept that.
    auto record = std::make_shared<Record>(design);
    record->m_Index = saved.Index;
    LinkFields(*record, saved, Read{});
    return record;
}

/// Reads a list that may hold placeholders; the elements without a design row move to `unknown`.
template <class Design, class Record, class Saved>
void ReadList(SavedList<Saved>& list, RecordList<Record>& records, SavedList<Saved>& unknown) {
    for (auto& saved : list) {
        bool placeholder = false;
        // Saved types without an Explan field skip this test at compile time. A placeholder gets a
        // null design even if its index matches a row.
        if constexpr (requires { saved->Explan; })
            placeholder = saved->Explan;
        const Design* design = placeholder ? nullptr : DBMgr::Get<Design>(saved->Index);
        if (design || placeholder)
            records.push_back(ReadRecord<Record>(design, *saved));
        else
            unknown.push_back(std::move(saved));
    }
}

void ReadRecords(Flat_All_DataT& save, SavedState& state) {
    auto unknown = std::make_shared<Flat_All_DataT>();
    // Unknown offers end up in this local list and are dropped on return, whereas unknown records
    // of the other kinds are kept.
    SavedList<Common::Flat_SoldierT> unknownOffers;
    ReadList<DBQuest>(save.quest, state.Quest, unknown->quest);
    ReadList<DBSoldier>(save.soldier, state.Soldier, unknown->soldierTeam);
    ReadList<DBSoldier>(save.soldierBuy, state.SoldierBuy, unknownOffers);
    ReadList<DBSoldier>(save.soldierTeam, state.SoldierTeam, unknown->soldierTeam);
    ReadList<DBAchievement>(save.achievement, state.Achievement, unknown->achievement);
    ReadList<DBBox>(save.box, state.Box, unknown->box);
    ReadList<DBItem>(save.item, state.Item, unknown->item);
    ReadList<DBSkill>(save.attribu, state.Attribute, unknown->attribu);

    // An unknown soldier waits in storage, since its place in the squad may be taken by the time it is known.
    for (const auto& soldier : unknown->soldierTeam)
        soldier->ScroolType = static_cast<int>(SoldierScrollType::SoldierStorage);
    state.unknownRecords = std::move(unknown);

    // The squad and the offers must be free of placeholders: code that walks the squad reads DB
    // unchecked, and a lone placeholder would pass for a filled squad in RequirePlayable.
    // SoldierTeam keeps its own.
    const auto isPlaceholder = [](const auto& soldier) { return soldier->Explan; };
    std::erase_if(state.Soldier, isPlaceholder);
    std::erase_if(state.SoldierBuy, isPlaceholder);
}

void RequirePlayable(const SavedState& state) {
    Require(state.m_Stage >= 1, "its stage is below 1");
    // Unknown soldiers have already been moved out, so a squad made up of them alone is refused
    // too.
    Require(!state.Soldier.empty(), "its squad is empty");
    for (const auto* list : {&state.Soldier, &state.SoldierBuy, &state.SoldierTeam})
        for (const auto& soldier : *list)
            Require(soldier->Explan || soldier->Level >= 1, "a soldier's level is below 1");
    for (const auto& item : state.Item)
        Require(item->Level >= 0, "an item's level is negative");
    for (const auto& attribute : state.Attribute)
        Require(attribute->Level >= 0, "an attribute's level is negative");
    for (const auto& quest : state.Quest)
        Require(DateTime::IsValid(quest->EndTimeTick), "a quest ends outside the calendar");
    // A negative wait passes here and is raised to 0 in Repair. The bound itself is refused, since
    // MaxTicks may round up when it becomes a double.
    Require(state.Daily_Free_Time < static_cast<double>(DateTime::MaxTicks),
            "a wait ends outside the calendar");
}

// Keeps time and flag in step: an effect with no time left is switched off, but one with time left
// is not switched on.
void EndIfSpent(double& secondsLeft, bool& running) {
    if (secondsLeft <= 0) {
        secondsLeft = 0;
        running = false;
    }
}

void Repair(SavedState& state) {
    EndIfSpent(state.GameSpeedUpTime, state.SpeedUp_Skill_Use);
    EndIfSpent(state.GameGoldUpTime, state.GoldUp_Skill_Use);
    EndIfSpent(state.GameAtkupTime, state.AtkUp_Skill_Use);
    state.Daily_Free_Time = std::max(0.0, state.Daily_Free_Time);
    state.m_SoldierTeamLevel = std::min(state.m_SoldierTeamLevel, Constant::MaxSoldierTeamLevel);
    // An unset logout time would make IdleAction count the absence from the calendar's start and
    // pay out for all of it.
    if (state.LogoutTime == DateTime())
        state.LogoutTime = DateTime::Now();

    const bool hasWatchAd = std::ranges::any_of(state.Achievement, [](const auto& achievement) {
        return achievement->DB->SubType == AchievementSubType::Daily &&
               achievement->DB->Type == AchievementType::WatchAD;
    });
    if (const auto* design = DBMgr::Get<DBAchievement>(DailyWatchAdKey); design && !hasWatchAd) {
        state.Achievement.push_back(std::make_shared<AchievementCellData>(design));
        state.Achievement.back()->m_Index = DailyWatchAdKey;
    }

    const auto lastOpened = std::ranges::find(state.Quest, state.m_LastOpenQuestIndex,
                                              [](const auto& quest) { return quest->DB->Index; });
    // Steps back by one if the quest with that index is not in use: 7 becomes 6. The quest before
    // it is not tested.
    if (lastOpened != state.Quest.end() && (*lastOpened)->Use == 0)
        --state.m_LastOpenQuestIndex;
}

} // namespace

void PlayerMgr::AllLoad(std::span<const std::uint8_t> array, bool iscloud) {
    const Common::Flat_All_Data* root = OpenSave(array);
    Require(root != nullptr, "it is damaged");
    Flat_All_DataT save;
    // `save` is a copy, but `root` still points into `array`, which must stay alive until the
    // nickname is read below.
    root->UnPackTo(&save);

    SavedState loaded;
    LinkFields(loaded, save, Read{});
    ReadBalances(save, loaded);
    ReadRecords(save, loaded);
    if (!save.PayList.empty())
        loaded.MyPaylist = MyPayList::FromJson(save.PayList);
    RequirePlayable(loaded);
    Repair(loaded);
    // A cloud save may come from another device, so language, consent and ad count are taken from
    // the running game. This has to happen before the move, which overwrites them.
    if (iscloud) {
        loaded.m_Language = m_Language;
        loaded.m_gdpr_agree = m_gdpr_agree;
        loaded.m_gdpr_agree_new = m_gdpr_agree_new;
        loaded.m_rewardAD_count = m_rewardAD_count;
    }

    // Nothing can fail from here on.
    const bool sameNickname = root->Nickname() && loaded.RankingNickname == RankingNickname;
    static_cast<SavedState&>(*this) = std::move(loaded);
    SoundMgr::Instance().IsBGSound = save.soundBG;
    SoundMgr::Instance().IsSoundEffect = save.soundEffect;
    if (!sameNickname) {
        RankBlock = false;
        RankingPort::Get().DropCachedRankList();
    }
}

} // namespace ruvenhall
