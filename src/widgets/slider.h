#pragma once

#include "engine/object.h"

namespace ruvenhall {

class Sprite;

/// A bar that shows a share from 0 to 1 with the sprite "Foreground" under its object.
class Slider : public Component {
public:
    float Value() const { return m_value; }
    void SetValue(float value);

protected:
    void Configure(const Settings& settings) override;
    void OnCreate() override;

private:
    Handle<Sprite> m_foreground;
    float m_value = 1;
};

} // namespace ruvenhall
