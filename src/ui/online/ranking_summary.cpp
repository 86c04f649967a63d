#include "ui/online/ranking_summary.h"

#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "protocol/ranking_messages.h"

#include <algorithm>

namespace ruvenhall {

namespace {

/// Of two equally strong soldiers, the earlier.
const SoldierCellData* GetMyBestSoldier() {
    const auto& squad = PlayerMgr::Instance().Soldier;
    const auto best = std::ranges::max_element(squad, {}, &SoldierCellData::EffectiveLevel);
    return best == squad.end() ? nullptr : best->get();
}

std::string GetMySoldierList() {
    std::string list;
    for (const auto& soldier : PlayerMgr::Instance().Soldier)
        list += (list.empty() ? "" : ",") + std::to_string(soldier->DB->Index);
    return list;
}

/// The summed levels of the items of one rank that strengthen the whole squad in battle.
int GetItemHighLevel(int rank) {
    using enum SkillType;
    constexpr std::array counted{Increase_Attack_All,         Increase_HP_All,
                                 Increase_SkillDamage_All,    Increase_Critical_All,
                                 Increase_CriticalDamage_All, Increase_HealRecovery_All};
    int levels = 0;
    for (const auto& item : PlayerMgr::Instance().Item) {
        const DBSkill* skill =
            item->DB && item->DB->Rank == rank ? DBMgr::Get<DBSkill>(item->DB->SkillIndex) : nullptr;
        if (skill && std::ranges::count(counted, skill->Type) > 0)
            levels += item->Level;
    }
    return levels;
}

int AttributeLevel(SkillType type) {
    const AttributeCellData* attribute = PlayerMgr::Instance().LastAttribute(type);
    return attribute ? attribute->Level : 0;
}

} // namespace

SquadSummary SquadSummary::OfPlayer() {
    const SoldierCellData* best = GetMyBestSoldier();
    return best ? SquadSummary{best->Level, best->Transcend, best->Enchant, GetMySoldierList()}
                : SquadSummary{};
}

void Summarise(PlayerSummary& request, const SquadSummary& squad) {
    const PlayerMgr& player = PlayerMgr::Instance();
    request.NickName = player.RankingNickname;
    request.NickTime = player.RankingNicknameTime.Ticks();
    request.Country = player.RankingFlag;
    request.Country2 = player.m_MyCountry;
    request.HighStage = player.LastHighStage;

    request.HighSoldierLevel = squad.level;
    request.HighSoldierTranscend = squad.transcend;
    request.HighSoldierEnchant = squad.enchant;
    request.SoldeirList = squad.soldiers;

    request.Attribute_Attack_All = AttributeLevel(SkillType::Increase_Attack_All);
    request.Attribute_HP_All = AttributeLevel(SkillType::Increase_HP_All);
    request.Attribute_SkillDamage_All = AttributeLevel(SkillType::Increase_SkillDamage_All);
    request.Attribute_Critical_All = AttributeLevel(SkillType::Increase_Critical_All);
    request.Attribute_CriticalDamage_All = AttributeLevel(SkillType::Increase_CriticalDamage_All);
    request.Attribute_SkillInvoke_All = AttributeLevel(SkillType::Increase_SkillInvoke_All);
    for (int rank = 1; int& levels : request.Item_Rank)
        levels = GetItemHighLevel(rank++);

    request.paycount = player.PayCount;
    request.paylist = player.MyPaylist.ToJson();
    request.RADComplete = player.RADComplete;
    request.RADClick = player.RADClick;
    request.Honor = player.m_Honor_New.ToString();
    request.Carat = player.m_Carat_New.ToString();
    request.SoulStone = player.m_SoulStone_New.ToString();
}

} // namespace ruvenhall
