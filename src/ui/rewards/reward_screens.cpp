#include "ui/rewards/reward_screens.h"

#include "engine/template.h"
#include "ui/main/ui_mgr.h"

//> boxes: includes

//> popups: includes

//> soldiers: includes

//> online: includes

namespace ruvenhall {

void RegisterRewardComponents() {
    //> boxes: RegisterComponent<Row>("Row");

    //> popups: RegisterComponent<Row>("Row");

    //> soldiers: RegisterComponent<Row>("Row");

    //> online: RegisterComponent<Row>("Row");
}

//> boxes: bodies

//> popups: bodies

//> soldiers: bodies

//> online: bodies

} // namespace ruvenhall
