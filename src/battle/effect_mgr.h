#pragma once

#include "foundation/component_singleton.h"
#include "foundation/enums.h"

#include <string_view>
#include <vector>

namespace ruvenhall {

class FSMObject;

/// Shows the effects of the battle and of the upgrade screens, and flies the missiles. `name` is that of a
/// template; one that is missing shows nothing, though a missile still hits. Every operation returns true.
class EffectMgr : public ComponentSingleTon<EffectMgr> {
public:
    /// A thrown arrow that falls under gravity. The battle's own arrows fly with `MoveMissile`.
    class ArrowMove {
    public:
        /// It climbs to `peak` above the higher end; all in world units.
        ArrowMove(Object& arrow, Vec3 from, Vec3 to, float peak);
        /// Works out the speed that lands it on its mark.
        void PreCalculate();
        /// Flies on for `seconds`, and returns false once it has landed.
        bool Move(float seconds);

    private:
        Handle<Object> m_arrow;
        Vec3 m_from;
        Vec3 m_to;
        float m_peak;
        Vec3 m_velocity{0, 0, 0};
        float m_duration = 0;
        float m_time = 0;
    };

    /// Finds the scene's three anchors for effects.
    bool Initialize();
    /// Destroys what shows under "Zero Dummy".
    bool Clear();

    /// A hit effect that lasts 2 s on a unit's anchor, at its own size whatever the model's `createscale`.
    /// `isRand` scatters it a little.
    bool Play(std::string_view name, Object& targetobject, Vec3 createscale, bool isRand);
    /// The mark of a stun that lasts `time` seconds.
    bool Stun(std::string_view name, Object& targetobject, Vec3 createscale, float time);
    /// An effect that stays for as long as its template says.
    bool AttachPlay(std::string_view name, Object& playobject, float AngleY);
    bool UIPlay(std::string_view name, Object& playobject) { return AttachPlay(name, playobject, 0); }
    /// An effect that lasts 4 s where the target stands.
    bool GroundPlay(std::string_view name, const FSMObject& target, ObjectTeam team);
    /// Coins come from their pool, and have no effect of their own.
    bool GoldDropPlay(Object& /*targetobject*/) { return true; }

    /// A shot that flies straight for 0.125 s, and hits with the state that its attacker had at the launch.
    bool ProjectionPlay(std::string_view name, FSMObject& startobject, FSMObject& targetobject,
                        Vec3 createscale, bool isTest);
    /// An arrow that flies on an arc, and hits with the state that its attacker has when it lands.
    bool ArrowPlay(std::string_view name, FSMObject& startobject, FSMObject& targetobject, Vec3 createscale,
                   bool isTest);
    /// Reports a missile's hit to the battle; with `isTest` it only shows the spark.
    void LandMissile(FSMObject& attacker, const FSMObject& target, ObjectState anistate, bool isTest);

    Handle<Object> ZeroDummy;
    Handle<Object> ProjectionDummy;
    Handle<Object> GroundDummy;
    std::vector<ArrowMove> ArrowList;
};

} // namespace ruvenhall
