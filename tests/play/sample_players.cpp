/*
 * Builds whole player states in the `PlayerMgr` singleton for tests to start from. Prepare must
 * run before the others, since they read the tables through `DBMgr`. Fresh resets the player to
 * the defaults, Middle and Late call it first and write their own balances and lists on top, and
 * Top raises what Late has built. Levels and counts are worked out from table indexes and
 * counters, so the same tables give the same player again.
 */
#include "play/sample_players.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/player_mgr.h"
#include "widgets/text_table.h"

#include <filesystem>

namespace ruvenhall::SamplePlayers {

namespace {

/// Hires every soldier that can be drawn, up to `topRank`: those of that rank fill the squad at about
/// `squadLevel`, and the rest wait in storage.
void HireUpTo(PlayerMgr& player, int topRank, int squadLevel) {
    player.Soldier.clear();
    int count = 0;
    for (const DBSoldier& kind : DBMgr::GetAll<DBSoldier>()) {
        // A kind without a row of its own in the soldier gacha cannot be drawn, so it is left out
        // whatever its rank.
        const bool drawn = std::ranges::any_of(DBMgr::GachaList(), [&kind](const DBGacha& row) {
            return row.Type == GachaType::SoldierGacha && row.ValueIndex == kind.Index;
        });
        if (!drawn || kind.Rank > topRank)
            continue;
        // The squad's size is read anew for each kind, so once the squad is full the remaining
        // kinds of the top rank go to storage with the lower ranks.
        const bool fights = kind.Rank == topRank && std::ssize(player.Soldier) < Constant::MaxSoldierSlot;
        // `count` runs over stored soldiers too, so squad levels rise but may skip: with a squad
        // level of 60 and five soldiers hired before, the next fighter gets 65.
        const auto soldier = std::make_shared<SoldierCellData>(&kind, fights ? squadLevel + count : 1);
        soldier->m_Index = kind.Index;
        soldier->ScrollType = fights ? SoldierScrollType::Soldier : SoldierScrollType::SoldierStorage;
        // Spreads the enchants over 0 to 39: the first soldiers get 0, 7, 14, 21, 28 and 35, and
        // the seventh wraps round to 2.
        soldier->Enchant = count * 7 % 40;
        soldier->Transcend = fights ? count % 9 : 0;
        // The counter goes up here, after the lines above have used its old value. The first
        // soldier gets 1 copy and the fifth gets 0.
        soldier->HaveSoldier = ++count % 5;
        (fights ? player.Soldier : player.SoldierTeam).push_back(soldier);
    }
}

} // namespace

void Prepare() {
    DiscardSingletons();
    DBMgr::Instance().Initialize();
    DBMgr::Instance().LoadDataBase();
    TextTable::Load();
    PlayerMgr::Instance().Initialize();
}

void Fresh() {
    PlayerMgr& player = PlayerMgr::Instance();
    // Removing a file that does not exist is no error, so this also works in an empty data folder.
    std::filesystem::remove(Util::pathForDocumentsFile(SaveFileName));
    player.CreateDefaultData();
    player.Story = 1;
    player.TutorialAddThrough(TutorialType::Tuto_14);
    // Today's reset is over, so that it leaves what a test sets alone.
    player.m_InitializeTime = player.GameTime;
}

void Middle() {
    Fresh();
    PlayerMgr& player = PlayerMgr::Instance();
    // Passed as text because the number is too large for a 64-bit integer.
    player.m_Gold = BigInteger("31415926535897932384");
    player.m_Honor_New = 24'680;
    player.m_AccumulateHonor_New = 97'531;
    player.m_Carat_New = 1'234;
    player.m_SoulStone_New = 321;
    player.soldierTickets = {2, 1, 0};
    player.itemTickets = {1, 0, 0};
    player.m_Stage = 240;
    player.m_HighStage = 262;
    player.LastHighStage = 250;
    player.m_RevivalCount = 3;
    player.m_SoldierTeamLevel = 5;
    player.RankingNickname = "Hedgeknight";

    HireUpTo(player, 3, 60);
    for (const auto& quest : player.Quest) {
        const int index = quest->DB->Index;
        quest->Use = index <= 12 ? 1 : 0;
        // Integer division gives the early quests the higher levels: 600 for quest 1, 300 for
        // quest 2 and 50 for quest 12. Quests not in use stay at 0.
        quest->UpgradeLevel = quest->Use ? 600 / index : 0;
        quest->Auto = index <= 5 ? 1 : 0;
    }
    player.m_LastOpenQuestIndex = 12;
    // One past the last quest set to run by itself, as in Late, where quests up to 20 are
    // automatic and this is 21.
    player.m_AutoQuestIndex = 6;
    for (const DBItem& kind : DBMgr::GetAll<DBItem>()) {
        if (kind.Index % 3 != 0)
            continue;
        const auto item = player.Item.emplace_back(std::make_shared<ItemCellData>(&kind));
        item->Level = 1 + kind.Index % 3;
        item->Count = kind.Index % 4;
    }
    for (const auto& attribute : player.Attribute)
        attribute->Level = attribute->DB->MaxLevel / 10;
    for (int i = 0; i < 3; ++i)
        player.Box.emplace_back(std::make_shared<BoxCellData>(DBMgr::Get<DBBox>(1 + i)));
    player.UpdateAchievement(AchievementType::StageClear, player.m_HighStage);
}

void Late() {
    Fresh();
    PlayerMgr& player = PlayerMgr::Instance();
    // Four digits and 119 zeros make a number of 123 digits.
    player.m_Gold = BigInteger("8884" + std::string(119, '0'));
    player.m_Honor_New = 987'654'321;
    player.m_AccumulateHonor_New = BigInteger("123456789012");
    player.m_Carat_New = 888'888;
    player.m_SoulStone_New = 88'888;
    player.soldierTickets = player.itemTickets = {12, 3, 1};
    player.m_Stage = 1188;
    player.m_HighStage = player.LastHighStage = 1288;
    player.m_RevivalCount = 128;
    player.m_SoldierTeamLevel = 13;
    player.RankingNickname = "Wyrmwarden";

    HireUpTo(player, Constant::MaxRank, 1250);
    for (const auto& quest : player.Quest) {
        quest->Use = 1;
        quest->UpgradeLevel = 12'345 / quest->DB->Index;
        quest->Auto = quest->DB->Index <= 20 ? 1 : 0;
        // Overwritten on each pass, so the index of the list's last quest remains.
        player.m_LastOpenQuestIndex = quest->DB->Index;
    }
    player.m_AutoQuestIndex = 21;
    for (const DBItem& kind : DBMgr::GetAll<DBItem>()) {
        const auto item = player.Item.emplace_back(std::make_shared<ItemCellData>(&kind));
        item->Level = 1 + kind.Index % 5;
        item->Count = kind.Index * 5 % 23;
    }
    for (const auto& attribute : player.Attribute)
        attribute->Level = attribute->DB->MaxLevel / 2;
    for (int i = 0; i < 8; ++i) {
        // The eight boxes go twice through kinds 1 to 4, and the first two of them are already
        // opened with success.
        const auto box = player.Box.emplace_back(std::make_shared<BoxCellData>(DBMgr::Get<DBBox>(1 + i % 4)));
        box->Open = box->Success = i < 2;
    }
    player.UpdateAchievement(AchievementType::StageClear, player.m_HighStage);
}

void Top() {
    Late();
    PlayerMgr& player = PlayerMgr::Instance();
    player.m_Stage = player.m_HighStage = player.LastHighStage = Constant::Max_LimitLevel;
    player.m_SoldierTeamLevel = Constant::MaxSoldierTeamLevel;
    for (const auto& soldier : player.Soldier) {
        soldier->Level = Constant::MaxSoldierLevel;
        soldier->Enchant = Constant::MaxSoldierEnchant;
        soldier->Transcend = Constant::MaxSoldierTranscend;
    }
    for (const auto& quest : player.Quest)
        quest->UpgradeLevel = Constant::MaxQuestLevel;
    // An item without a skill has no top level to take, so it keeps the one that Late gave it.
    for (const auto& item : player.Item)
        item->Level = item->skill ? item->skill->MaxLevel : item->Level;
    for (const auto& attribute : player.Attribute)
        attribute->Level = attribute->DB->MaxLevel;
}

// An unknown name returns before any state is built, so the current player stays as it was.
bool Make(std::string_view kind) {
    if (kind == "fresh")
        Fresh();
    else if (kind == "middle")
        Middle();
    else if (kind == "late")
        Late();
    else if (kind == "top")
        Top();
    else
        return false;
    return true;
}

} // namespace ruvenhall::SamplePlayers
