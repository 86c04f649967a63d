/*
 * Times the building of a save and single calculations on a player with long lists of everything.
 * The fixture builds that player from the loaded tables before a run and drops it afterwards,
 * outside the timed loops. The player lives in a singleton rather than in the fixture, so the
 * benchmark bodies fetch it from there.
 */
#include "engine/engine.h"
#include "engine/resources.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace ruvenhall {
namespace {

/// A player late in the game: every quest, item, soldier and attribute owned and levelled.
class LatePlayer : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        m_engine.emplace(EngineOptions{.contentFolder = Resources::InstalledFolder()});
        // Tables and player start anew, so that the lists filled below do not grow on top of an
        // earlier benchmark's.
        DiscardSingletons();
        DBMgr::Instance().Initialize();
        DBMgr::Instance().LoadDataBase();
        PlayerMgr& player = PlayerMgr::Instance();
        player.Initialize();

        for (const DBQuest& design : DBMgr::GetAll<DBQuest>()) {
            player.Quest.push_back(std::make_shared<QuestCellData>(&design));
            player.Quest.back()->Use = 1;
            player.Quest.back()->UpgradeLevel = 5000;
        }
        for (const DBItem& design : DBMgr::GetAll<DBItem>()) {
            player.AddEquip_1(design.Index);
            // Item.back() is taken to be the item that AddEquip_1 has just appended, so nothing
            // may be added in between.
            player.Item.back()->Level = 20;
        }
        for (const DBSoldier& design : DBMgr::GetAll<DBSoldier>())
            if (design.Type != ObjectType::None)
                player.RewardSoldierGacha_LastStep_1(design.Index);
        for (const DBSkill& design : DBMgr::GetAll<DBSkill>())
            if (design.Include == SkillInclude::Attribute)
                player.Attribute.push_back(std::make_shared<AttributeCellData>(&design, design.MaxLevel / 2));
        for (const DBAchievement& design : DBMgr::GetAll<DBAchievement>())
            player.Achievement.push_back(std::make_shared<AchievementCellData>(&design));
        // The call in the condition does the work: it is repeated until it returns a negative
        // value, and the body stays empty.
        while (player.RewardOffLineStage() >= 0) {
        }
        player.SoldierBuyListChange(false);
        // Soldier must not be empty by now. SoldierStatus reads the soldier at this same index.
        player.Soldier[0]->Level = 3000;
        player.m_RevivalCount = 40;
        player.m_Gold = player.AllQuestGold();
    }

    void TearDown(const benchmark::State&) override {
        // The engine is destroyed while the singletons still exist, so whatever its teardown
        // reaches in them is still there.
        m_engine.reset();
        DiscardSingletons();
    }

protected:
    /// Times `read` on one quest after the other.
    static void ReadQuests(benchmark::State& state, auto read) {
        const auto& quests = PlayerMgr::Instance().Quest;
        // One pass over the list counts as that many iterations, so the reported time is per
        // quest: 100 quests read in 5 microseconds show as 50 nanoseconds. The list must not be
        // empty, or the count would not advance.
        while (state.KeepRunningBatch(std::ssize(quests)))
            for (const auto& quest : quests)
                benchmark::DoNotOptimize(std::invoke(read, *quest));
    }

private:
    // Optional, because the fixture object stays alive between runs while each run needs an engine
    // of its own.
    std::optional<Engine> m_engine;
};

BENCHMARK_F(LatePlayer, BuildSave)(benchmark::State& state) {
    PlayerMgr& player = PlayerMgr::Instance();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(player.AllSaveBytes(false));
    state.counters["quests"] = static_cast<double>(player.Quest.size());
    state.counters["items"] = static_cast<double>(player.Item.size());
    state.counters["stored"] = static_cast<double>(player.SoldierTeam.size());
}

BENCHMARK_F(LatePlayer, QuestPassTime)(benchmark::State& state) {
    ReadQuests(state, &QuestCellData::CalcEndTime);
}

BENCHMARK_F(LatePlayer, QuestGold)(benchmark::State& state) {
    ReadQuests(state, &QuestCellData::CalcGetGold);
}

BENCHMARK_F(LatePlayer, SoldierStatus)(benchmark::State& state) {
    // Looked up once before the loop, so that only Status() is timed.
    const SoldierCellData& soldier = *PlayerMgr::Instance().Soldier[0];
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(soldier.Status());
}

} // namespace
} // namespace ruvenhall
