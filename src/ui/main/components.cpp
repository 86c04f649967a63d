/*
 * Registers the scroll list under the name "ListControl" and leaves the other components to the
 * growth, reward and online registration functions.
 */
#include "ui/main/components.h"

#include "engine/template.h"
#include "ui/common/gui_test_scroll_view.h"
#include "ui/growth/growth_screens.h"
#include "ui/online/ranking_screens.h"
#include "ui/rewards/reward_screens.h"

namespace ruvenhall {

void RegisterScreenComponents() {
    RegisterComponent<GUITestScrollView>("ListControl");
    RegisterGrowthComponents();
    RegisterRewardComponents();
    RegisterOnlineComponents();
}

} // namespace ruvenhall
