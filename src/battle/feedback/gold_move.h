#pragma once

#include "battle/arc.h"
#include "engine/object.h"

namespace ruvenhall {

/// A coin of a slain enemy. It hops to the ground, spins, flies to the gold counter, and pays only there.
class GoldMove : public Component {
public:
    /// Sets up the hop between two points of the world, which takes 1 / `speed` seconds once the object is
    /// activated. With `isBox` the coin is worth a tenth of the quests' gold in place of the stage's amount.
    void Initialize(Vec3 startPos, Vec3 endPos, float height, float speed, bool isBox);

    float Speed = 1;
    bool IsBox = false;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void FlyToCounter();
    void Pay();

    Arc m_arc;
    float MemTimeComplete = 0;
    bool IsInit = false;
    bool move_end = false;
    Handle<Drawable> m_Panel;
    Handle<Object> m_counter;
};

} // namespace ruvenhall
