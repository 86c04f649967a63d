#pragma once

#include "engine/object.h"

#include <string>
#include <string_view>

namespace ruvenhall {

class Label;

/// The text that rises over a struck or healed unit whenever its object is activated.
class DamageUIComponent : public Component {
public:
    static constexpr int DamageType = 1;
    static constexpr int HealType = 2;

    /// Says what the next activation shows, and where in the world.
    bool Initialize(int type, std::string_view text, Vec3 position);

    std::string Text;
    Vec3 InPos{0, 0, 0};
    int Type = 0;
    /// The seconds of the rise: `rise` in the template.
    float TweenTwo = 0.5f;

private:
    void Configure(const Settings& settings) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Handle<Label> m_label;
    float m_FadeAlpha = 1;
    bool m_isFade = false;
};

} // namespace ruvenhall
