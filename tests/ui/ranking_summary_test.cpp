/*
 * Checks what the player reports to the online ranking: the best soldier, the squad, the item
 * levels by rank and the attributes. The fixture replaces the player's squad and items with
 * records built on the real design tables, so expected values come from levels set here. The tests
 * then call the OnlineFlows helpers one by one, and finally Summarise, which fills a whole
 * request.
 */
#include "ui/online/ranking_summary.h"
#include "protocol/ranking_messages.h"
#include "ui/online/online_flows.h"

#include "support/player_fixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace ruvenhall {
namespace {

class RankingSummaryTest : public PlayerFixture {
protected:
    // Each soldier takes the next kind of the table, so no two share a DB pointer and BestIndex
    // can tell them apart. A squad must not be longer than the table.
    void SetSquad(std::initializer_list<std::array<int, 3>> soldiers) {
        player.Soldier.clear();
        const auto& kinds = DBMgr::GetAll<DBSoldier>();
        auto kind = kinds.begin();
        for (const auto& [level, transcend, enchant] : soldiers) {
            auto& soldier = player.Soldier.emplace_back(std::make_shared<SoldierCellData>(&*kind++));
            soldier->Level = level;
            soldier->Transcend = transcend;
            soldier->Enchant = enchant;
        }
    }
    // GetMyBestSoldier returns a copy, so the soldier is found again by its DB pointer. The result
    // is -1 when none matches, as with an empty squad.
    int BestIndex() const {
        const SoldierCellData best = OnlineFlows::GetMyBestSoldier();
        for (std::size_t place = 0; place < player.Soldier.size(); ++place)
            if (player.Soldier[place]->DB == best.DB)
                return static_cast<int>(place);
        return -1;
    }

    /// An item of this rank whose skill is, or is not, one that strengthens the whole squad.
    static const DBItem& ItemOf(int rank, bool teamWide) {
        // Takes the first match in table order. An item whose skill is not in the tables counts as
        // neither sort and is passed over.
        for (const DBItem& item : DBMgr::GetAll<DBItem>()) {
            const DBSkill* skill = DBMgr::Get<DBSkill>(item.SkillIndex);
            const bool counted = skill && (skill->Type == SkillType::Increase_Attack_All ||
                                           skill->Type == SkillType::Increase_HealRecovery_All);
            const bool other = skill && (skill->Type == SkillType::Increase_SkillInvoke_All ||
                                         skill->Type == SkillType::Increase_Attack_Me);
            if (item.Rank == rank && (teamWide ? counted : other))
                return item;
        }
        throw std::invalid_argument("The tables have no such item");
    }
    void AddItem(const DBItem& kind, int level) {
        player.Item.emplace_back(std::make_shared<ItemCellData>(&kind))->Level = level;
    }
};

TEST_F(RankingSummaryTest, TheBestSoldierCountsEnchantsByItsStarsAndTheEarlierOfEqualsWins) {
    struct Case {
        const char* name;
        std::initializer_list<std::array<int, 3>> squad;
        int best;
    };
    // The score is the level, plus 200 per transcend, plus the enchants times 3 times one more
    // than the transcend. So {24, 0, 2} gives 24 + 3 * 1 * 2 = 30, a tie with {30, 0, 0}, which
    // wins by coming first.
    const Case cases[] = {
        // Level, transcend, enchant: 10 + 3 * 2 * 2 + 200 = 222 beats 221.
        {"stars multiply the enchants", {{221, 0, 0}, {10, 1, 2}}, 1},
        {"equal scores keep the earlier", {{30, 0, 0}, {24, 0, 2}}, 0},
        // Past ten stars an enchant counts 3: 1 + 3 + 2200 = 2204 beats 2203.
        {"beyond ten stars an enchant counts three", {{1, 11, 1}, {2203, 0, 0}}, 0},
        {"the last is the strongest", {{5, 0, 0}, {6, 0, 0}, {7, 0, 0}}, 2},
    };
    for (const Case& scenario : cases) {
        SetSquad(scenario.squad);
        EXPECT_EQ(BestIndex(), scenario.best) << scenario.name;
    }

    // An empty squad gives a blank soldier without a DB and an empty list, so callers must check
    // DB before they use it.
    SetSquad({});
    const SoldierCellData none = OnlineFlows::GetMyBestSoldier();
    EXPECT_EQ(none.DB, nullptr);
    EXPECT_EQ(none.Level + none.Transcend + none.Enchant, 0);
    EXPECT_EQ(OnlineFlows::GetMySoldierList(), "");
}

TEST_F(RankingSummaryTest, ARequestReportsTheSquadTheTeamWideItemsAndTheLastAttributeOfAType) {
    SetSquad({{3, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(OnlineFlows::GetMySoldierList(),
              fmt::format("{},{}", player.Soldier[0]->DB->Index, player.Soldier[1]->DB->Index));

    player.Item.clear();
    // Levels of one rank are added up: 5 + 7 = 12 for rank 2. The item of level 100 has the same
    // rank, but its skill is not one of those counted.
    AddItem(ItemOf(2, true), 5);
    AddItem(ItemOf(2, true), 7);
    AddItem(ItemOf(2, false), 100);
    AddItem(ItemOf(3, true), 1);
    EXPECT_EQ(OnlineFlows::GetItemHighLevel(1), 0);
    EXPECT_EQ(OnlineFlows::GetItemHighLevel(2), 12);
    EXPECT_EQ(OnlineFlows::GetItemHighLevel(3), 1);

    // Two records of one type, 9 first and 4 last: the request must carry 4, so neither the
    // highest nor the first is taken.
    AttributeOf(SkillType::Increase_HP_All)->Level = 9;
    const auto later = std::make_shared<AttributeCellData>(*AttributeOf(SkillType::Increase_HP_All));
    later->Level = 4;
    player.Attribute.push_back(later);
    // Larger than a signed 64-bit number can hold, so it shows that the request carries the amount
    // as full text.
    player.m_Carat_New = BigInteger("12345678901234567890");
    RequestRankListData_v32 request;
    Summarise(request);
    EXPECT_EQ(request.Attribute_HP_All, 4);
    EXPECT_EQ(request.Attribute_SkillDamage_All, AttributeOf(SkillType::Increase_SkillDamage_All)->Level);
    // Ranks start at 1 and the array at 0, so the sum for rank 2 stands in the second place.
    EXPECT_THAT(request.Item_Rank, testing::ElementsAre(0, 12, 1, 0, 0, 0));
    EXPECT_EQ(request.Carat, "12345678901234567890");
}

} // namespace
} // namespace ruvenhall
