/*
 * Looks up texts by id in DBMgr and passes them to the main screen as toasts, and compares the tab
 * on show with a given one.
 */
#include "player/notices.h"

#include "foundation/db_mgr.h"
#include "player/ports/main_screen_port.h"

#include <fmt/format.h>

namespace ruvenhall {

void ShowToast(std::string_view textId) {
    MainScreenPort::Get().ShowToast(DBMgr::GetText(textId));
}

void ShowEnchantToast(int level) {
    MainScreenPort::Get().ShowToast(
        fmt::format("{}[92FF92FF] +{}", DBMgr::GetText(TextId::Enchanted), level));
}

bool IsTabShown(ContentsState tab) {
    return MainScreenPort::Get().ShownTab() == tab;
}

} // namespace ruvenhall
