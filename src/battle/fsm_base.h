#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "foundation/enums.h"

namespace ruvenhall {

class Puppet;

/// A unit's state, and the animator that shows it.
class FSMBase : public Component {
public:
    /// Plays the state's animation from its start, even if it is the current state.
    void SetState(ObjectState newState);

    /// Runs the routine of each state in turn. Units do without it, since `BattleMgr` drives them all.
    Routine FSMMain();

    /// None for a model that does not move, such as a portal.
    Handle<Puppet> Ani;
    /// Idle whenever the unit is shown anew.
    ObjectState ObjState = ObjectState::Idle;
    bool IsNewState = false;

protected:
    void OnCreate() override;
    void OnEnable() override { ObjState = ObjectState::Idle; }

    virtual Routine Idle() { return UntilNewState(); }
    virtual Routine Walk() { return UntilNewState(); }
    virtual Routine Attack() { return UntilNewState(); }
    virtual Routine Skill() { return UntilNewState(); }
    virtual Routine Damage() { return UntilNewState(); }
    virtual Routine Die() { return UntilNewState(); }

private:
    Routine StateRoutine();
    Routine UntilNewState() const;
};

} // namespace ruvenhall
