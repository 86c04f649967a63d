/*
 * Carries requests made through `BattlePort` to the battle's own singletons and to objects found
 * in the scene. The class keeps no state, so each call looks up its receiver afresh. Skill
 * effects, gains and box drops are skipped without a message when their template, pooled panel or
 * sprite is absent.
 */
#include "battle/battle_link.h"

#include "battle/effect_mgr.h"
#include "battle/feedback/floating_labels.h"
#include "battle/feedback/hud_feedback.h"
#include "battle/feedback/object_pooling.h"
#include "battle/fsm_object.h"
#include "battle/stage_mgr.h"
#include "engine/camera.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "runtime/resources_mgr.h"

namespace ruvenhall {

BattlePort::UnitFacts BattleLink::Describe(const FSMObject& unit) {
    return {.isBase = !unit.IsMobile(), .isDead = unit.IsDead(), .maxHp = unit.MaxHP};
}

void BattleLink::Strike(FSMObject& unit, const BigInteger& damage) {
    unit.SetDamage(damage, "");
}

void BattleLink::DestroyUnit(FSMObject& unit) {
    unit.Owner().Destroy();
}

void BattleLink::StopBattle() {
    StageMgr::Instance().State = StageState::None;
}

void BattleLink::AbandonBattle() {
    StageMgr::Instance().AbandonBattle();
}

void BattleLink::SetEnemyGold(const BigInteger& gold) {
    StageMgr::Instance().NowStageEnemyGold = gold;
}

void BattleLink::RestartStage() {
    StageMgr::Instance().NextStage();
    StageMgr::Instance().StageStart();
}

void BattleLink::PlayGlobalSkillEffect() {
    Object& camera = FindObject("World Effect Camera");
    // Half the height times the aspect gives half the width, so its negative is the left border in
    // the camera's own space. A size of 5 and an aspect of 2 give -10.
    const float leftEdge = -camera.Get<Camera>().orthographicSize * Camera::Aspect;
    for (const char* name : {"Global-NewDragon", "Global-Bre"})
        if (const Template* pattern = ResourcesMgr::Instance().GetObject(name, ResourcesType::None)) {
            Object& effect = pattern->Instantiate(&camera);
            effect.position = {leftEdge, 3.4f, 0};
            // The delay belongs to the effect object, so the captured reference is not used after
            // the effect has gone in some other way.
            Tween::DelayedCall(effect, 3, [&effect] { effect.Destroy(); });
        }
}

void BattleLink::ClearEffects() {
    EffectMgr::Instance().Clear();
}

void BattleLink::ShowGain(Object& start, GoodsType goods, const std::string& amount) {
    if (Object* panel = ObjectPooling::Instance().GetObject("Goods Plus Panel")) {
        panel->SetActive(true);
        panel->Get<GoodsPlusComponent>().Go(start, goods, amount);
    }
}

void BattleLink::PlayBoxDrop(int boxIndex) {
    if (const Object* drop = TryFindObject("Box Drop Sprite"))
        drop->Get<BoxDropComponent>().Go(boxIndex);
}

} // namespace ruvenhall
