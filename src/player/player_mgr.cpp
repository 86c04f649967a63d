/*
 * Sets up the player's state, creates the data of a new game and answers lookups and sums over the
 * owned records. Initialize empties the runtime lists and fills what comes from the design tables
 * alone; the owned records are then added by CreateDefaultData, if there is no save file, or by
 * AllLoad. Records point to design rows, so the tables in DBMgr must be loaded first and stay in
 * place. The lookups skip placeholders, which have no design.
 */
#include "player/player_mgr.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/arithmetic.h"
#include "runtime/sound_mgr.h"

#include <algorithm>
#include <ranges>

namespace ruvenhall {

namespace {

// Picks members by key, not by order: CreateDefaultData walks the soldier table, so the squad
// follows the table's order.
constexpr std::array FirstSquad{24, 69, 73, 79};

/// Keys above this are bosses and base markers, which no player owns.
constexpr int LastCollectableSoldier = 1000;

/// The records that `collectable` accepts, best rank first, in rows.
template <class Design, class Filter>
RecordList<CollectionCellData> CollectionRows(ContentsIndex type, Filter collectable) {
    std::vector<const Design*> designs;
    for (const Design& design : DBMgr::GetAll<Design>())
        if (collectable(design))
            designs.push_back(&design);
    // The stable sort keeps designs of equal rank in table order.
    std::ranges::stable_sort(designs, std::greater{}, &Design::Rank);

    RecordList<CollectionCellData> rows;
    for (const Design* design : designs) {
        // Starts a row when the last one is full. If a row held 5, then 12 designs would fill rows
        // of 5, 5 and 2; without any design there is no row at all.
        if (rows.empty() || rows.back()->DB.size() == Constant::MaxLineCollection) {
            rows.push_back(std::make_shared<CollectionCellData>());
            rows.back()->Type = type;
        }
        rows.back()->DB.push_back(design);
    }
    return rows;
}

/// Appends a new record of `design`, numbered with its key.
template <class Record, class Design, class... Arguments>
Record& AddRecord(RecordList<Record>& list, const Design& design, Arguments... arguments) {
    list.push_back(std::make_shared<Record>(&design, arguments...));
    list.back()->m_Index = design.Index;
    return *list.back();
}

// Takes a forwarding reference so that the temporary reversed view from LastAttribute can be
// passed as well as the list itself.
template <class Attributes>
const AttributeCellData* FindAttribute(Attributes&& attributes, SkillType type) {
    for (const auto& attribute : attributes)
        if (attribute->DB && attribute->DB->Type == type)
            return attribute.get();
    return nullptr;
}

template <class Record>
std::shared_ptr<Record> FindKind(const RecordList<Record>& list, int index) {
    // Placeholders are skipped even when they carry a design, and DB is tested before it is read.
    for (const auto& record : list)
        if (!record->Explan && record->DB && record->DB->Index == index)
            return record;
    return nullptr;
}

} // namespace

bool PlayerMgr::Initialize() {
    // Comes before the deadlines below, which are counted from GameTime.
    ChangeTime();
    RandGetQuest = GameTime.AddSeconds(10);
    SaveData_AbleTime = GameTime.AddSeconds(10);
    if (m_InitializeTime == DateTime())
        m_InitializeTime = GameTime;
    NowTimeScale = 1;
    FirstObjectPosX = 0;
    SoldierSlot = Constant::MaxSoldierSlot;
    AdsType = AdsRewardType::None;
    NowPvpEnemyName.clear();

    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    // Without this a second call would append the dungeons again and leave old records in the
    // other lists.
    clear(PlayerTeamObject, EnemyTeamObject, Quest, Soldier, SoldierBuy, SoldierTeam, Achievement, Box, Item,
          Attribute, Dungeon);

    for (const DBDungeon& dungeon : DBMgr::GetAll<DBDungeon>())
        Dungeon.push_back(std::make_shared<DungeonCellData>(&dungeon));
    CollectionSoldier = CollectionRows<DBSoldier>(ContentsIndex::Soldier, [](const DBSoldier& soldier) {
        return soldier.Type != ObjectType::None && soldier.Index <= LastCollectableSoldier;
    });
    CollectionItem = CollectionRows<DBItem>(ContentsIndex::Item, [](const DBItem&) { return true; });
    GetFilterList();
    return true;
}

bool PlayerMgr::CreateDefaultData() {
    // An existing save file ends the method before anything is changed, so the defaults cannot
    // replace a player's progress.
    if (Util::FileExists(SaveFileName))
        return false;

    // This also unsets the time of the last daily reset, so that the clock's first step runs one.
    static_cast<SavedState&>(*this) = {};
    stage_over = {};
    m_Gold = 2000;
    m_Honor_New = 1000;
    m_Stage = 1;
    m_HighStage = 1;
    m_SoldierTeamLevel = 1;
    m_GameSpeedType = 1;
    // Has to follow the reset above, which clears the stored language along with the rest of
    // SavedState.
    ChangeLanguage(CheckLanguage(), false);
    RankingFlag = CheckFlagLanguage();
    CheckCountryLanguage();
    SoundMgr::Instance().IsBGSound = true;
    SoundMgr::Instance().IsSoundEffect = true;

    ResetQuests();
    for (const DBSoldier& soldier : DBMgr::GetAll<DBSoldier>())
        if (std::ranges::count(FirstSquad, soldier.Index) > 0)
            AddRecord(Soldier, soldier, 1).ScrollType = SoldierScrollType::Soldier;
    m_SoldierChangeTime = GameTime;
    SoldierBuyListChange(false);

    // This placeholder has no design. ReadRecords keeps it in SoldierTeam on loading, and
    // FindSoldier passes over it.
    SoldierTeam.push_back(std::make_shared<SoldierCellData>());
    SoldierTeam.back()->m_Index = Constant::ExplanIndex;
    SoldierTeam.back()->Explan = true;

    for (const DBAchievement& achievement : DBMgr::GetAll<DBAchievement>())
        AddRecord(Achievement, achievement);
    for (const DBSkill& skill : DBMgr::GetAll<DBSkill>())
        if (skill.Include == SkillInclude::Attribute)
            Attribute.push_back(std::make_shared<AttributeCellData>(&skill, 0));

    // Runs last so that the save covers all the defaults set above.
    AllSaveBytes(true);
    return true;
}

void PlayerMgr::ResetQuests() {
    Quest.clear();
    // Both indices refer to quests in the list and go back to 0 together with it.
    m_AutoQuestIndex = 0;
    m_LastOpenQuestIndex = 0;
    for (const DBQuest& quest : DBMgr::GetAll<DBQuest>())
        AddRecord(Quest, quest);
}

BigInteger PlayerMgr::AllQuestGold() const {
    BigInteger total;
    for (const auto& quest : Quest) {
        const int seconds = quest->DB->Time;
        if (quest->Use == 0 || seconds == 0)
            continue;
        // Scales a quest's gold to QuestGoldSec in whole numbers. If that were 60, a 25-second
        // quest would count 2 times and a 150-second quest half. The zero test above keeps the
        // first division valid, and the second one has a divisor of at least 1.
        if (seconds <= Constant::QuestGoldSec)
            total += quest->CalcGetGold() * (Constant::QuestGoldSec / seconds);
        else
            total += quest->CalcGetGold() / (seconds / Constant::QuestGoldSec);
    }
    return total;
}

BigInteger PlayerMgr::EnemyGold() const {
    // The floor of 1 applies whenever the quests yield less than 200: 50 / 100 is 0, so an enemy
    // still gives 1.
    return std::max<BigInteger>(AllQuestGold() / 100, 1);
}

const AttributeCellData* PlayerMgr::FirstAttribute(SkillType type) const {
    return FindAttribute(Attribute, type);
}

const AttributeCellData* PlayerMgr::LastAttribute(SkillType type) const {
    return FindAttribute(Attribute | std::views::reverse, type);
}

float PlayerMgr::AttributeValue(SkillType type) const {
    // Where several attributes share a type, the last in the list decides; BonusSum adds them all
    // up instead.
    const AttributeCellData* attribute = LastAttribute(type);
    return attribute ? attribute->Value() : 0;
}

float PlayerMgr::BonusSum(SkillType type) const {
    float ofAttributes = 0;
    for (const auto& attribute : Attribute)
        if (attribute->DB && attribute->DB->Type == type)
            ofAttributes += SkillValue(*attribute->DB, attribute->Level);
    float ofItems = 0;
    // An item without a skill adds nothing, and a placeholder is left out even if it has one.
    for (const auto& item : Item)
        if (item->skill && item->skill->Type == type && !item->Explan)
            ofItems += SkillValue(*item->skill, item->Level);
    return ofAttributes + ofItems;
}

std::shared_ptr<SoldierCellData> PlayerMgr::FindSoldier(int index) const {
    // The squad is searched first, so its record wins if SoldierTeam holds the same index.
    auto soldier = FindKind(Soldier, index);
    return soldier ? soldier : FindKind(SoldierTeam, index);
}

std::shared_ptr<ItemCellData> PlayerMgr::FindItem(int index) const {
    return FindKind(Item, index);
}

} // namespace ruvenhall
