#pragma once

#include "engine/object.h"

namespace ruvenhall {

class Sprite;

/// The box won in a stage, which bounces down and slips into the box button. Scale 0 hides it in between.
class BoxDropComponent : public Component {
public:
    void Go(int boxNum);

private:
    void OnCreate() override;

    Handle<Sprite> m_Sprite;
};

/// Makes a badge pulse for as long as it is shown.
class NewUIComponent : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 m_restScale{1, 1, 1};
};

/// Marks the message of a gain; it has no behaviour.
class GoodsGetMessage : public Component {};

} // namespace ruvenhall
