/*
 * Sets up panels, which start out as large as the screen, and the root object that scales the
 * layout to world units.
 */
#include "widgets/panel.h"

#include "engine/object.h"
#include "engine/settings.h"

#include <utility>

namespace ruvenhall {

void Panel::Configure(const Settings& settings) {
    size = {ScreenWidth, ScreenHeight};
    Drawable::Configure(settings);
    clips = settings.Flag("clip", clips);
}

void UIRoot::Configure(const Settings& settings) {
    Panel::Configure(settings);
    UpdateScale();
}

void UIRoot::OnUpdate() {
    // The flag is cleared as it is read, so one request sets the scale once.
    if (std::exchange(m_check_UpdateScale, false))
        UpdateScale();
}

void UIRoot::UpdateScale() {
    Owner().SetScale(2 / ScreenHeight);
}

} // namespace ruvenhall
