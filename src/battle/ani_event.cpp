/*
 * Turns the named events of a model's animation clips into battle actions. The puppet calls back
 * with a name and a number, `Call` finds the method of that name, and the method raises its own
 * kind of action.
 */
#include "battle/ani_event.h"

#include "battle/battle_mgr.h"
#include "battle/fsm_object.h"
#include "engine/puppet.h"

#include <utility>

namespace ruvenhall {

void AniEvent::OnCreate() {
    Owner().Get<Puppet>().onEvent = [this](std::string_view name, int value) { Call(name, value); };
}

void AniEvent::Call(std::string_view method, int i) {
    static constexpr std::pair<std::string_view, void (AniEvent::*)(int)> methods[] = {
        {"OnAttack", &AniEvent::OnAttack},
        {"OnSkill", &AniEvent::OnSkill},
        {"OnAttackEnd", &AniEvent::OnAttackEnd},
        {"OnSkillEnd", &AniEvent::OnSkillEnd},
        {"OnDie", &AniEvent::OnDie},
        {"OnHit", &AniEvent::OnHit},
        {"OnHitShadow", &AniEvent::OnHitShadow},
        {"OnEtc", &AniEvent::OnEtc},
        {"OnProjection", &AniEvent::OnProjection},
        {"OnArrow", &AniEvent::OnArrow},
        {"OnGround", &AniEvent::OnGround},
    };
    // A name that is not in the table passes without effect or error.
    for (const auto& [name, function] : methods)
        if (name == method)
            (this->*function)(i);
}

void AniEvent::Raise(ObjectState kind, int i) {
    // The unit's current state goes along with the event's kind, since the two may differ.
    if (auto* unit = Owner().InParents<FSMObject>())
        BattleMgr::Instance().UpdateAction(kind, *unit, i, unit->ObjState);
}

} // namespace ruvenhall
