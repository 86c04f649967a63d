#include "ui/growth/growth_screens.h"

#include "engine/template.h"
#include "ui/main/ui_mgr.h"

//> tabs: includes

//> soldiers: includes

namespace ruvenhall {

void RegisterGrowthComponents() {
    //> tabs: RegisterComponent<Row>("Row");

    //> soldiers: RegisterComponent<Row>("Row");
}

//> tabs: bodies

//> soldiers: bodies

} // namespace ruvenhall
