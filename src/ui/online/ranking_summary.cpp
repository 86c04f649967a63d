/*
 * Gathers from PlayerMgr what the ranking requests say about the player. SaveBestSoldier takes a
 * snapshot of the strongest soldier and the squad list into OnlineFlows members, while Summarise
 * writes the remaining fields straight into a request from the current player state. The item
 * totals and the best soldier are worked out afresh on each call by walking the player's lists.
 */
#include "ui/online/ranking_summary.h"

#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "protocol/ranking_messages.h"
#include "ui/online/online_flows.h"

#include <algorithm>

namespace ruvenhall {

namespace {

// An attribute the player has no record of counts as level 0.
int AttributeLevel(SkillType type) {
    const AttributeCellData* attribute = PlayerMgr::Instance().LastAttribute(type);
    return attribute ? attribute->Level : 0;
}

} // namespace

SoldierCellData OnlineFlows::GetMyBestSoldier() {
    const SoldierCellData* best = nullptr;
    // While this is 0 the next soldier is accepted whatever the score, so a squad whose only
    // soldier scores 0 still yields that soldier. With scores 5, 9, 9 the second soldier is
    // returned.
    int bestScore = 0;
    for (const auto& soldier : PlayerMgr::Instance().Soldier) {
        // Of two equally strong soldiers, the earlier stays.
        if (const int score = soldier->EffectiveLevel(); bestScore == 0 || score > bestScore) {
            best = soldier.get();
            bestScore = score;
        }
    }
    // Returns a copy, so later changes to the soldier do not reach it. An empty squad gives a
    // default cell.
    return best ? *best : SoldierCellData();
}

std::string OnlineFlows::GetMySoldierList() {
    std::string list;
    // The comma goes in front of each index but the first, so indexes 3 and 7 give "3,7" and an
    // empty squad gives an empty string.
    for (const auto& soldier : PlayerMgr::Instance().Soldier)
        list += (list.empty() ? "" : ",") + std::to_string(soldier->DB->Index);
    return list;
}

// Adds up the levels of the items of one rank whose skill type is in the list below. Two such
// items at levels 10 and 5 give 15. Items without a record or a known skill add nothing.
int OnlineFlows::GetItemHighLevel(int rank) {
    using enum SkillType;
    // This set differs from the attributes in Summarise: heal recovery counts here and skill
    // invoke does not.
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

void OnlineFlows::SaveBestSoldier() {
    // Has to come first, because the next three lines copy their values out of this member.
    m_RequestReflashRankList_BestSoldierdata = GetMyBestSoldier();
    m_RequestReflashRankList_BestSoldierdata_Level = m_RequestReflashRankList_BestSoldierdata.Level;
    m_RequestReflashRankList_BestSoldierdata_Transcend = m_RequestReflashRankList_BestSoldierdata.Transcend;
    m_RequestReflashRankList_BestSoldierdata_Enchant = m_RequestReflashRankList_BestSoldierdata.Enchant;
    m_RequestReflashRankList_MySoldierlist = GetMySoldierList();
}

void Summarise(PlayerSummary& request) {
    const PlayerMgr& player = PlayerMgr::Instance();
    request.NickName = player.RankingNickname;
    request.NickTime = player.RankingNicknameTime.Ticks();
    request.Country = player.RankingFlag;
    request.Country2 = player.m_MyCountry;
    request.HighStage = player.LastHighStage;

    request.Attribute_Attack_All = AttributeLevel(SkillType::Increase_Attack_All);
    request.Attribute_HP_All = AttributeLevel(SkillType::Increase_HP_All);
    request.Attribute_SkillDamage_All = AttributeLevel(SkillType::Increase_SkillDamage_All);
    request.Attribute_Critical_All = AttributeLevel(SkillType::Increase_Critical_All);
    request.Attribute_CriticalDamage_All = AttributeLevel(SkillType::Increase_CriticalDamage_All);
    request.Attribute_SkillInvoke_All = AttributeLevel(SkillType::Increase_SkillInvoke_All);
    // The first element receives the total for rank 1, the second that for rank 2, and so on, so
    // the length of Item_Rank decides how many ranks are reported.
    for (int rank = 1; int& levels : request.Item_Rank)
        levels = OnlineFlows::GetItemHighLevel(rank++);

    request.paycount = player.PayCount;
    request.paylist = player.MyPaylist.ToJson();
    request.RADComplete = player.RADComplete;
    request.RADClick = player.RADClick;
    request.Honor = player.m_Honor_New.ToString();
    request.Carat = player.m_Carat_New.ToString();
    request.SoulStone = player.m_SoulStone_New.ToString();
}

} // namespace ruvenhall
