#include "play/sample_players.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/player_mgr.h"
#include "widgets/text_table.h"

#include <filesystem>

namespace ruvenhall::SamplePlayers {

namespace {

void HireEveryone(PlayerMgr& player) {
    player.Soldier.clear();
    int count = 0;
    for (const DBSoldier& kind : DBMgr::GetAll<DBSoldier>()) {
        const bool drawn = std::ranges::any_of(DBMgr::GachaList(), [&kind](const DBGacha& row) {
            return row.Type == GachaType::SoldierGacha && row.ValueIndex == kind.Index;
        });
        if (!drawn)
            continue;
        const bool fights =
            kind.Rank == Constant::MaxRank && std::ssize(player.Soldier) < Constant::MaxSoldierSlot;
        const auto soldier = std::make_shared<SoldierCellData>(&kind, fights ? 1250 + count : 1);
        soldier->m_Index = kind.Index;
        soldier->ScrollType = fights ? SoldierScrollType::Soldier : SoldierScrollType::SoldierStorage;
        soldier->Enchant = count * 7 % 40;
        soldier->Transcend = fights ? count % 9 : 0;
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
    std::filesystem::remove(Util::pathForDocumentsFile(SaveFileName));
    player.CreateDefaultData();
    player.Story = 1;
    player.TutorialAddThrough(TutorialType::Tuto_14);
    // Today's reset is over, so that it leaves what a test sets alone.
    player.m_InitializeTime = player.GameTime;
}

void Late() {
    Fresh();
    PlayerMgr& player = PlayerMgr::Instance();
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

    HireEveryone(player);
    for (const auto& quest : player.Quest) {
        quest->Use = 1;
        quest->UpgradeLevel = 12'345 / quest->DB->Index;
        quest->Auto = quest->DB->Index <= 20 ? 1 : 0;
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
    for (const auto& item : player.Item)
        item->Level = item->skill ? item->skill->MaxLevel : item->Level;
    for (const auto& attribute : player.Attribute)
        attribute->Level = attribute->DB->MaxLevel;
}

} // namespace ruvenhall::SamplePlayers
