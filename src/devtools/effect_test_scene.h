#pragma once

#include "engine/object.h"
#include "engine/routine.h"
#include "foundation/enums.h"
#include "foundation/multicast.h"

#include <vector>

namespace ruvenhall {

class FSMObject;
class Grid;
class Label;
class Sprite;
struct DBSoldier;

/// The developer's scene "EffectTest": pick a model, put it before a target, and watch its attack and its
/// skill with their effects. It needs no player, and neither reads nor writes a save.
///
/// The key 8 spawns the pair as the button does, and 7 respawns it a thousand times as a load test.
class EffectTestScene : public Component {
public:
    /// One model to pick from.
    struct UITestSoldier {
        UITestSoldier(ruvenhall::Sprite& sprite, ruvenhall::Label& label, const DBSoldier& db);

        Handle<ruvenhall::Sprite> Sprite;
        Handle<ruvenhall::Label> Label;
        const DBSoldier* DB;
    };

    static inline Handle<EffectTestScene> Instance;

    void SelectSoldier(const DBSoldier& db);
    /// Replaces the pair. When that cannot be done it says why on the console and changes nothing.
    void CreateObject();
    void ClearObject();

    /// The kind of an animation event, its unit, and a key of the effect table.
    Multicast<ObjectState, FSMObject&, int> UpdateAction;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnClickSprite(const Object& obj);
    void InitAction();
    void Dispatch(ObjectState kind, FSMObject& unit, int index);
    void SetPlayerState(ObjectState state);
    /// Null for a model that has no "dummy_shadow" to stand on.
    Object* Spawn(const DBSoldier& db, const char* suffix);
    static void ShadowSetting(Object& obj);
    Routine PlayAni_CardAndItem();

    Handle<Object> m_World;
    Handle<Object> m_PlayerObj;
    const DBSoldier* m_PlaySoldierDB = nullptr;
    Handle<Object> m_TargetObj;
    const DBSoldier* m_TargetSoldierDB = nullptr;
    Handle<Grid> m_Table;
    Handle<Label> m_SelectLabel;
    /// Its height is the ground line.
    Handle<Object> startPos;
    std::vector<UITestSoldier> m_rows;
};

} // namespace ruvenhall
