#include "battle/stage_mgr.h"

#include "battle/camera_mgr.h"
#include "battle/fsm_object.h"
#include "battle/ports/battle_screen_port.h"
#include "battle/ports/battle_services_port.h"
#include "constants/constant.h"
#include "engine/canvas.h"
#include "engine/device.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "foundation/db_mgr.h"
#include "foundation/log.h"
#include "player/gacha.h"
#include "player/player_mgr.h"
#include "runtime/resources_mgr.h"
#include "widgets/sprite.h"

#include <fmt/core.h>

#include <algorithm>

namespace ruvenhall {

namespace {

constexpr int StagesBetweenAdReloads = 10;
/// The stages up to here have a row each; the later ones go round the next hundred rows.
constexpr int EarlyStages = 100;
/// The last soldier that is met as an enemy in the early rows, and in the later ones.
constexpr int LastEarlyEnemy = 32;
constexpr int LastLateEnemy = 52;
constexpr float BackSpriteX = 223;

void AddEnemy(RecordList<SoldierCellData>& enemies, int key, int level, bool boss) {
    if (const auto* db = DBMgr::Get<DBSoldier>(key))
        enemies.push_back(std::make_shared<SoldierCellData>(db, level, ObjectTeam::Enemy, boss));
    else
        Log::Error(fmt::format("Soldier data null ! : {}", key));
}

int StageRow(int stage) {
    return stage <= EarlyStages ? std::max(stage, 1) : stage % EarlyStages + EarlyStages;
}

int LastEnemyOf(int row) {
    return row <= EarlyStages ? LastEarlyEnemy : LastLateEnemy;
}

RecordList<SoldierCellData> DrawEnemies(int stage) {
    const int key = StageRow(stage);
    const DBStage& row = *DBMgr::Get<DBStage>(key);
    const int lastEnemy = LastEnemyOf(key);
    RecordList<SoldierCellData> enemies;
    for (int i = 0; i < row.EnemyCount; ++i)
        AddEnemy(enemies, Device::Random().Next(1, lastEnemy + 1), stage, false);
    if (row.Boss > 0)
        AddEnemy(enemies, row.Boss, stage, true);
    return enemies;
}

/// The seconds between this unit's start and the next one's. Speed closes the player's ranks.
float GapAfter(const FSMObject& unit) {
    if (!unit.IsPlayer())
        return Constant::StageStartTime;
    float gap = Constant::NextSoldierStartTime;
    if (const auto status = unit.Soldier->Status(); status.MoveSpeedPlus > 0)
        gap -= 0.0007f * status.MoveSpeedPercent;
    return PlayerMgr::Instance().SpeedUp_Skill_Use ? gap * 0.5f : gap;
}

/// Sends both squads off, one unit after the other, with the camera following.
void MarchOut() {
    PlayerMgr& player = PlayerMgr::Instance();
    CameraMgr::Instance().State = true;
    player.FirstObjectPosX = 0;
    for (const UnitList* team : {&player.PlayerTeamObject, &player.EnemyTeamObject}) {
        float start = 0;
        for (const Handle<FSMObject>& unit : *team) {
            unit->Soldier->StartTime = unit->IsMobile() ? start : 0;
            if (unit->IsMobile())
                start += GapAfter(*unit);
        }
    }
}

int StagesGained(WinType outcome) {
    if (outcome != WinType::Win)
        return outcome == WinType::Lose ? -1 : 0;
    return RollPercent(PlayerMgr::Instance().AttributeValue(SkillType::Increase_Clear_Stage)) ? 2 : 1;
}

void RecordHighStage(PlayerMgr& player) {
    BattleServicesPort& services = BattleServicesPort::Get();
    const int stage = player.m_HighStage = player.m_Stage;
    services.ReportHighStage(stage);
    if (player.CheckSendAnalytics_ClearStage(stage)) {
        services.LogStageClear(stage);
        player.ChangeAnalytics_ClearStage(stage);
    }
    for (std::size_t i = 0; i < StageClearMilestones.size(); ++i)
        if (stage == StageClearMilestones[i] + 1 && !std::exchange(player.m_stage_clear[i], true))
            services.LogEvent(fmt::format("stageclear_{}", StageClearMilestones[i]));
}

/// The battle map of a stage of the campaign.
std::string StageMap(int stage) {
    return fmt::format("BattleMap0{}", stage / 10 % 7 + 1);
}

/// Has the pages of the maps that the next stage may show decoded while the screen fades to it.
void ExpectNextMaps(int stage) {
    for (const int next : {stage - 1, stage + 1, stage + 2})
        for (const std::string& name : {StageMap(std::max(next, 1)), StageMap(std::max(next, 1)) + "_back"})
            if (const Picture* picture = Resources::FindPicture(name))
                for (const std::shared_ptr<const Image>& level : picture->levels)
                    Renderer::Expect(level);
}

/// The models still to be read ahead, and whether a step for the idle frames is queued to read them.
struct ModelsAhead {
    std::vector<std::string> names;
    bool queued = false;
};

ModelsAhead& Ahead() {
    static ModelsAhead ahead;
    return ahead;
}

/// Has the models of every soldier that the next stage may send loaded and read, one in each frame of the
/// fade that paints nothing new, so that building the stage only copies them. Nothing is drawn for it.
void ExpectNextUnits(int stage) {
    ModelsAhead& ahead = Ahead();
    ahead.names.clear();
    for (const int next : {stage - 1, stage + 1, stage + 2}) {
        const int row = StageRow(next);
        std::vector<int> keys;
        for (int key = 1; key <= LastEnemyOf(row); ++key)
            keys.push_back(key);
        if (const DBStage* db = DBMgr::Get<DBStage>(row); db && db->Boss > 0)
            keys.push_back(db->Boss);
        for (const int key : keys)
            if (const auto* soldier = DBMgr::Get<DBSoldier>(key);
                soldier && std::ranges::find(ahead.names, soldier->ModelName) == ahead.names.end())
                ahead.names.push_back(soldier->ModelName);
    }
    // They are taken from the back, in the order of the keys.
    std::ranges::reverse(ahead.names);
    if (std::exchange(ahead.queued, true))
        return;
    Renderer::WhenIdle([] {
        ModelsAhead& left = Ahead();
        if (!left.names.empty()) {
            if (const Template* model =
                    ResourcesMgr::Instance().GetObject(left.names.back(), ResourcesType::Soldier))
                model->ReadAhead();
            left.names.pop_back();
        }
        left.queued = !left.names.empty();
        return left.queued;
    });
}

std::optional<int> MapOf(DungeonType type) {
    switch (type) {
    case DungeonType::Earth:
        return 7;
    case DungeonType::Grass:
        return 1;
    case DungeonType::Ice:
        return 4;
    case DungeonType::Fire:
        return 5;
    default:
        return std::nullopt;
    }
}

} // namespace

void StageMgr::Initialize() {
    UpdateFade.Add([this](ObjectFade fade, Object* obj) { OnFade(fade, obj); });
    State = StageState::None;
    m_World = FindObject("World");
    m_StartDummy = FindObject("Start Dummy");
    m_EndDummy = FindObject("End Dummy");
    m_MapFrontSprite = FindObject("Map Front Sprite").Get<Sprite>();
    m_MapBackSprite = FindObject("Map Back Sprite").Get<Sprite>();
    m_worldBox = FindObject("World Box Sprite").Get<Sprite>();

    const int stage = PlayerMgr::Instance().m_Stage;
    BattleScreenPort::Get().ShowStage(std::to_string(stage));
    SetStage(stage);
    StageStart();
}

void StageMgr::SetStage(int nowstage) {
    int& setUps = PlayerMgr::Instance().m_check_requestad;
    if (State != StageState::TypeDungeon && ++setUps > StagesBetweenAdReloads) {
        setUps = 0;
        BattleServicesPort::Get().ReloadAds();
    }
    SetWorldObjects(DrawEnemies(nowstage), nowstage, false);
    SetMapSprite(MapType::Stage, nowstage);
}

void StageMgr::StageStart() {
    NowStageEnemyGold = PlayerMgr::Instance().EnemyGold();
    MarchOut();
    State = StageState::Start;
}

void StageMgr::EndBattle(WinType outcome) {
    if (State == StageState::TypeDungeon) {
        PlayerMgr::Instance().RewardTypeDungeon(outcome == WinType::Win);
        return;
    }
    // Blows go on landing during the fade and behind a dungeon's result, and may bring down the other base.
    if (State != StageState::Start || WinLoseType != WinType::None)
        return;
    BattleScreenPort::Get().StartFade(ObjectFade::FadeInStart);
    WinLoseType = outcome;
    if (outcome == WinType::Win)
        PlayerMgr::Instance().RewardStage();
    ExpectNextMaps(PlayerMgr::Instance().m_Stage);
    ExpectNextUnits(PlayerMgr::Instance().m_Stage);
}

void StageMgr::AbandonBattle() {
    State = StageState::None;
    WinLoseType = WinType::None;
}

void StageMgr::OnFade(ObjectFade fade, Object* /*obj*/) {
    if (fade == ObjectFade::FadeInEnd) {
        NextStage();
        BattleScreenPort::Get().StartFade(ObjectFade::FadeOutStart);
    } else if (fade == ObjectFade::FadeOutEnd) {
        StageStart();
    }
}

void StageMgr::NextStage() {
    PlayerMgr& player = PlayerMgr::Instance();
    player.m_Stage = std::clamp(player.m_Stage + StagesGained(WinLoseType), 1, Constant::Max_LimitLevel);
    SetStage(player.m_Stage);
    player.SaveData_Able = true;
    if (player.m_Stage > player.m_HighStage)
        RecordHighStage(player);

    BattleScreenPort::Get().ShowStage(std::to_string(player.m_Stage));
    State = StageState::None;
    WinLoseType = WinType::None;
    SetBonusBox();
}

bool StageMgr::TypeDungeonSetting(std::shared_ptr<DungeonCellData> celldata) {
    const DBDungeon& dungeon = *celldata->DB;
    RecordList<SoldierCellData> enemies;
    for (const int key : dungeon.Soldier)
        AddEnemy(enemies, key, dungeon.Level, false);
    SetWorldObjects(enemies, dungeon.Level, false);
    MarchOut();
    State = StageState::TypeDungeon;
    if (const auto map = MapOf(dungeon.Type))
        SetMapSprite(*map);
    BattleScreenPort::Get().ShowStage("Dungeon");
    NowDungeonInfo = std::move(celldata);
    return true;
}

void StageMgr::ClearField() {
    Reset();
    PlayerMgr::Instance().Reset();
    CameraMgr::Instance().Reset();
}

void StageMgr::SetMapSprite(MapType type, int stage) {
    if (type == MapType::None)
        ShowMap(std::string(m_MapFrontSprite->SpriteName()));
    else if (type == MapType::Stage)
        ShowMap(StageMap(stage));
    else
        SetMapSprite(type == MapType::Pvp ? 0 : 6);
}

void StageMgr::SetMapSprite(int num) {
    ShowMap(fmt::format("BattleMap0{}", num));
}

void StageMgr::ShowMap(const std::string& name) {
    m_MapFrontSprite->SetSprite(name);
    m_MapBackSprite->SetSprite(name + "_back");
}

void StageMgr::MoveMapSprite(float posx) {
    m_MapBackSprite->Owner().position.x = BackSpriteX + 0.5f * posx;
}

} // namespace ruvenhall
