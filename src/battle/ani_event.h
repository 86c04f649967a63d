#pragma once

#include "engine/component.h"
#include "foundation/enums.h"

#include <string_view>

namespace ruvenhall {

/// Beside a unit model's puppet: passes the events of its clips on to `BattleMgr::UpdateAction`. `i` is a key
/// of the effect table. A model that is no battle unit raises nothing.
class AniEvent : public Component {
public:
    void OnAttack(int i) { Raise(ObjectState::Attack, i); }
    void OnSkill(int i) { Raise(ObjectState::Skill, i); }
    void OnAttackEnd(int i) { Raise(ObjectState::AttackEnd, i); }
    void OnSkillEnd(int i) { Raise(ObjectState::SkillEnd, i); }
    void OnDie(int i) { Raise(ObjectState::Die, i); }
    void OnHit(int i) { Raise(ObjectState::Hit, i); }
    void OnHitShadow(int i) { Raise(ObjectState::HitShadow, i); }
    void OnEtc(int i) { Raise(ObjectState::Etc, i); }
    void OnProjection(int i) { Raise(ObjectState::Projection, i); }
    void OnArrow(int i) { Raise(ObjectState::Arrow, i); }
    void OnGround(int i) { Raise(ObjectState::Ground, i); }

private:
    void OnCreate() override;
    void Call(std::string_view method, int i);
    void Raise(ObjectState kind, int i);
};

} // namespace ruvenhall
