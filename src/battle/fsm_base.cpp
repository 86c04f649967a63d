/*
 * Holds a unit's state and can run one routine per state. `SetState` raises `IsNewState`, which
 * ends the waiting routine, and `FSMMain` then picks the routine of the new state.
 */
#include "battle/fsm_base.h"

#include "engine/object.h"
#include "engine/puppet.h"
#include "foundation/enum_names.h"

namespace ruvenhall {

void FSMBase::OnCreate() {
    Ani = Owner().InChildren<Puppet>();
}

void FSMBase::SetState(ObjectState newState) {
    IsNewState = true;
    ObjState = newState;
    if (Ani)
        Ani->Play(NameOf(newState));
}

Routine FSMBase::FSMMain() {
    while (true) {
        // Lowered before the routine starts, so that a state set while it runs is not lost.
        IsNewState = false;
        const Routine state = StateRoutine();
        co_await state;
    }
}

Routine FSMBase::StateRoutine() {
    switch (ObjState) {
    case ObjectState::Walk:
        return Walk();
    case ObjectState::Attack:
        return Attack();
    case ObjectState::Skill:
        return Skill();
    case ObjectState::Damage:
        return Damage();
    case ObjectState::Die:
        return Die();
    default:
        // States without a routine of their own, such as `Stun` and `Captivate`, wait here too.
        return Idle();
    }
}

Routine FSMBase::UntilNewState() const {
    while (!IsNewState)
        co_await NextFrame();
}

} // namespace ruvenhall
