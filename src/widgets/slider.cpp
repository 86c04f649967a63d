/*
 * Shows a share as the fill of a sprite, kept within 0 to 1.
 */
#include "widgets/slider.h"

#include "engine/settings.h"
#include "widgets/sprite.h"

#include <algorithm>

namespace ruvenhall {

void Slider::Configure(const Settings& settings) {
    m_value = settings.Number("value", 1);
}

void Slider::OnCreate() {
    m_foreground = Owner().Find<Sprite>("Foreground");
    SetValue(m_value);
}

void Slider::SetValue(float value) {
    // NaN fails the comparison and so counts as 0.
    m_value = value > 0 ? std::min(value, 1.0f) : 0;
    m_foreground->fillAmount = m_value;
}

} // namespace ruvenhall
