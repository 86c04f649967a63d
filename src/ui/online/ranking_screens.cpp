#include "ui/online/ranking_screens.h"

#include "engine/template.h"
#include "ui/main/ui_mgr.h"

//> online: includes

namespace ruvenhall {

void RegisterOnlineComponents() {
    //> online: RegisterComponent<Row>("Row");
}

//> online: bodies

} // namespace ruvenhall
