#pragma once

#include "battle/battle_components.h"
#include "battle/battle_link.h"
#include "battle/battle_mgr.h"
#include "battle/battlefield.h"
#include "battle/camera_mgr.h"
#include "battle/effect_mgr.h"
#include "battle/feedback/object_pooling.h"
#include "battle/ports/battle_screen_port.h"
#include "battle/ports/battle_services_port.h"
#include "battle/stage_mgr.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "runtime/resources_mgr.h"
#include "runtime/scene_mgr.h"
#include "support/player_fixture.h"

#include <gmock/gmock.h>

#include <deque>

namespace ruvenhall {

struct RecordingScreen : BattleScreenPort {
    bool IsCovered() override { return covered; }
    void StartFade(ObjectFade fade) override { fades.push_back(fade); }
    void ShowStage(const std::string& text) override { stage = text; }

    bool covered = false;
    std::vector<ObjectFade> fades;
    std::string stage;
};

struct RecordingServices : BattleServicesPort {
    void ReloadAds() override { ++adReloads; }
    void ReportHighStage(int stage) override { reports.push_back("score " + std::to_string(stage)); }
    void LogStageClear(int stage) override { reports.push_back("clear " + std::to_string(stage)); }
    void LogEvent(const std::string& name) override { reports.push_back(name); }

    int adReloads = 0;
    std::vector<std::string> reports;
};

/// A new player's first battle on the real battlefield, without the screens around it.
class BattleFixture : public PlayerFixture {
protected:
    BattleFixture() {
        RegisterBattleComponents();
        link.Connect();
        screen.Connect();
        services.Connect();
        OpenBattlefield();
    }

    /// Leaves only the two bases, with 1000 hit points each.
    void EmptyField() {
        player.Soldier.clear();
        stages.SetWorldObjects({}, 1, false);
        stages.StageStart();
        PlayerBase().HP = PlayerBase().MaxHP = EnemyBase().HP = EnemyBase().MaxHP = 1000;
    }

    /// Brings on a knight with 1000 hit points and 100 attack, who reaches 100, walks 80 a second, and has no
    /// luck: no critical hit and no skill. Its design record is its own, for the test to change.
    FSMObject& Place(ObjectTeam team, float x) {
        DBSoldier& design = designs.emplace_back(*DBMgr::Get<DBSoldier>(67));
        design.AttackRange = 100;
        design.RevivalTime = 3;
        stages.InstantiateObject(std::make_shared<SoldierCellData>(&design, 1, team), nextIndex, false);
        FSMObject& unit =
            *(team == ObjectTeam::Player ? player.PlayerTeamObject : player.EnemyTeamObject).back();
        unit.HP = unit.MaxHP = 1000;
        unit.NowStatus = {.Attack = 100, .MoveSpeed = 1, .SkillInvoke = -100};
        unit.Owner().position.x = x;
        BattleMgr::UpdateObject(unit);
        return unit;
    }

    /// Lets time pass on the game clock too, as the main screen does.
    void Play(float seconds) {
        for (int frames = static_cast<int>(seconds / FrameTime + 0.5f); frames > 0; --frames) {
            player.GameTime = player.GameTime.AddSeconds(FrameTime);
            Step();
        }
    }

    static void Kill(FSMObject& unit) { unit.SetDamage(unit.HP, ""); }
    FSMObject& PlayerBase() { return *player.PlayerTeamObject.front(); }
    FSMObject& EnemyBase() { return *player.EnemyTeamObject.front(); }

    BattleLink link;
    RecordingScreen screen;
    RecordingServices services;
    StageMgr& stages = StageMgr::Instance();
    std::deque<DBSoldier> designs;
    int nextIndex = 3;
};

} // namespace ruvenhall
