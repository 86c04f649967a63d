/*
 * Lets a developer choose a soldier from a table, spawn it facing a target, and trigger its attack
 * or skill. A click on a row stores the choice, and CreateObject turns the choice into a pair of
 * models. Animation events then travel from the battle manager's UpdateAction to the scene's own,
 * and on to Dispatch, which plays the matching effect. The pair is held in handles that are tested
 * before use, since either model may be gone by then.
 */
#include "devtools/effect_test_scene.h"

#include "battle/battle_mgr.h"
#include "battle/effect_mgr.h"
#include "battle/unit_model.h"
#include "engine/collider.h"
#include "engine/console.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/puppet.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "foundation/db_mgr.h"
#include "runtime/resources_mgr.h"
#include "widgets/grid.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

#include <fmt/core.h>

namespace ruvenhall {

namespace {

constexpr std::string_view TargetModel = "tedy1";
constexpr int LoadTestSpawns = 1000;

} // namespace

EffectTestScene::UITestSoldier::UITestSoldier(ruvenhall::Sprite& sprite, ruvenhall::Label& label,
                                              const DBSoldier& db)
    : Sprite(sprite), Label(label), DB(&db) {
    label.text = db.ModelName;
    // The handler keeps a reference to the table row, not a copy, so the soldier table must stay
    // loaded and unmoved while the rows can be clicked.
    OnClick(sprite.Owner(), [&db](Object&) { Instance->SelectSoldier(db); });
}

void EffectTestScene::OnCreate() {
    // The click handlers of the rows reach the scene through this handle.
    Instance = this;
    Device::KeepAwake();
    DBMgr::Instance().Initialize();
    DBMgr::Instance().LoadDataBase();
    ResourcesMgr::Instance().Initialize();
    EffectMgr::Instance().Initialize();
}

void EffectTestScene::OnStart() {
    m_World = Owner().Find("World");
    m_Table = Owner().Find<Grid>("Table");
    m_SelectLabel = Owner().Find<Label>("Select Label");
    for (const char* button : {"Create Object Sprite", "Play Attack Sprite", "Play Skill Sprite"})
        OnClick(Owner().Find(button), [this](const Object& obj) { OnClickSprite(obj); });

    const Template& pattern = *Resources::LoadTemplate("EffectTest/SlicedSprite");
    for (const DBSoldier& db : DBMgr::GetAll<DBSoldier>()) {
        if (db.Type == ObjectType::None)
            continue;
        Console::Log(db.ModelName);
        // If several soldiers share this model, the last one in the table becomes the target. If
        // none has it, the pointer stays null and CreateObject refuses to spawn.
        if (db.ModelName == TargetModel)
            m_TargetSoldierDB = &db;
        Object& row = pattern.Instantiate(&m_Table->Owner());
        row.name = db.ModelName;
        m_rows.emplace_back(row.Get<Sprite>(), *row.InChildren<Label>(), db);
    }
    // The grid is laid out once, after the last row has been added.
    m_Table->Reposition();
    InitAction();
}

void EffectTestScene::OnUpdate() {
    if (Input::KeyDown(DigitKey(7)))
        StartRoutine(Owner(), PlayAni_CardAndItem());
    if (Input::KeyDown(DigitKey(8)))
        CreateObject();
}

void EffectTestScene::SelectSoldier(const DBSoldier& db) {
    m_PlaySoldierDB = &db;
    m_SelectLabel->text = fmt::format("Select [{}]", db.ModelName);
}

// The handler is shared by three buttons and tells them apart by object name. A name other than
// the first two counts as the skill button, so a fourth button needs its own branch here.
void EffectTestScene::OnClickSprite(const Object& obj) {
    if (obj.name == "Create Object Sprite")
        CreateObject();
    else
        SetPlayerState(obj.name == "Play Attack Sprite" ? ObjectState::Attack : ObjectState::Skill);
}

void EffectTestScene::SetPlayerState(ObjectState state) {
    if (m_PlayerObj)
        m_PlayerObj->Get<FSMObject>().SetState(state);
}

void EffectTestScene::CreateObject() {
    if (!m_PlaySoldierDB || !m_TargetSoldierDB) {
        Console::Warning(m_TargetSoldierDB
                             ? "Nothing to spawn: pick a soldier first"
                             : fmt::format("No target: no soldier has the model {}", TargetModel));
        return;
    }
    // Spawn reads startPos, so it has to be found before the first call.
    startPos = FindObject("startPos");
    Object* player = Spawn(*m_PlaySoldierDB, "[player]");
    Object* target = player ? Spawn(*m_TargetSoldierDB, "[enemy]") : nullptr;
    // Both models must exist before the old pair is touched. If only the player could be made, it
    // is destroyed again and the old pair stays.
    if (!target) {
        if (player)
            player->Destroy();
        return;
    }

    ClearObject();
    m_PlayerObj = player;
    m_TargetObj = target;
    // Both models start on the same spot. With an attack range of 3, the target moves 3 units to
    // the right, just within reach, and is then flipped to face the player.
    target->position.x += static_cast<float>(m_PlaySoldierDB->AttackRange);
    target->Get<Rig>().SetFlipped(true);
}

Object* EffectTestScene::Spawn(const DBSoldier& db, const char* suffix) {
    Object& model = InstantiateModel(db, *m_World);
    const Object* feet = model.TryFind("dummy_shadow");
    if (!feet) {
        Console::Warning(fmt::format("Nothing to spawn: the model {} has no dummy_shadow", db.ModelName));
        model.Destroy();
        return nullptr;
    }
    // The scale is settled before the feet are measured, because scaling the model also moves the
    // marker that StandOn lines up with the ground.
    model.SetScale(model.scale.x);
    model.name += suffix;
    Console::Log(fmt::format("t : {}", startPos->WorldPosition().y - feet->WorldPosition().y));
    StandOn(model, *feet, *startPos);
    ShadowSetting(model);
    model.Add<FSMObject>().TestInitialize();
    return &model;
}

void EffectTestScene::ShadowSetting(Object& obj) {
    AttachShadow(obj);
}

// The members are not reset here; CreateObject assigns the new pair right afterwards.
void EffectTestScene::ClearObject() {
    for (const Handle<Object>& model : {m_PlayerObj, m_TargetObj})
        if (model)
            model->Destroy();
}

// Waits a second before each spawn, so a full run takes about a thousand seconds and logs at 0,
// 10, 20 and so on up to 990. CreateObject reads the selection anew each time, so picking another
// soldier during the run changes what comes next.
Routine EffectTestScene::PlayAni_CardAndItem() {
    for (int count = 0; count < LoadTestSpawns; ++count) {
        if (count % 10 == 0)
            Console::Log(fmt::format("PlayAni_CardAndItem count = {}", count));
        co_await Seconds(1);
        CreateObject();
    }
    co_await NextFrame();
}

void EffectTestScene::InitAction() {
    UpdateAction.Add([this](ObjectState kind, FSMObject& unit, int index) { Dispatch(kind, unit, index); });
    // The models report to the battle, which nobody else listens to here.
    BattleMgr::Instance().UpdateAction.Add(
        [scene = Handle(*this)](ObjectState kind, FSMObject& unit, int index, ObjectState) {
            // The battle manager is a shared instance that may outlive the scene, so the callback
            // holds a handle and does nothing once the scene is gone.
            if (scene)
                scene->UpdateAction(kind, unit, index);
        });
}

void EffectTestScene::Dispatch(ObjectState kind, FSMObject& unit, int index) {
    // The end of a motion needs no row of the effect table, so it is handled before the lookup. It
    // puts the player back to idle whichever unit reported it.
    if (kind == ObjectState::AttackEnd || kind == ObjectState::SkillEnd) {
        SetPlayerState(ObjectState::Idle);
        return;
    }
    // An unknown key, or an event that arrives without a target, is ignored.
    const auto* effect = DBMgr::Get<DBEffect>(index);
    if (!effect || !m_TargetObj)
        return;

    EffectMgr& effects = EffectMgr::Instance();
    auto& target = m_TargetObj->Get<FSMObject>();
    // Effects on the target go to one of its marker objects, and are skipped when the model lacks
    // that marker.
    const auto playOn = [&](const Handle<Object>& anchor, bool isRand) {
        if (anchor)
            effects.Play(effect->Name, *anchor, target.CreateScale, isRand);
    };
    switch (kind) {
    case ObjectState::Attack:
    case ObjectState::Skill:
        // Attack and skill effects belong to the unit that acts; the cases below aim at the
        // target.
        BattleMgr::AttachPlay(unit.DummyE1.Get(), index, unit.Owner().rotation.y);
        break;
    case ObjectState::Hit:
        playOn(target.DummyHit, true);
        Console::Log(DateTime::Now().ToString());
        break;
    case ObjectState::HitShadow:
        playOn(target.DummyShadow, false);
        break;
    case ObjectState::Etc:
        playOn(target.DummyHp, false);
        break;
    case ObjectState::Projection:
        if (target.DummyHit)
            effects.ProjectionPlay(effect->Name, unit, target, unit.CreateScale, true);
        break;
    case ObjectState::Arrow:
        if (target.DummyHit)
            effects.ArrowPlay(effect->Name, unit, target, unit.CreateScale, true);
        break;
    case ObjectState::Ground:
        effects.GroundPlay(effect->Name, target, ObjectTeam::Player);
        break;
    default:
        break;
    }
}

} // namespace ruvenhall
