/*
 * Keeps the open screens as a stack of pointers, at most one entry for each.
 */
#include "ui/common/ui_active_mgr.h"

#include "ui/common/ui_base.h"

namespace ruvenhall {

bool UIActiveMgr::Initialize() {
    UIActiveStack.clear();
    return true;
}

void UIActiveMgr::Push(UIBase& screen) {
    Remove(screen);
    UIActiveStack.push_back(&screen);
}

void UIActiveMgr::Remove(const UIBase& screen) {
    std::erase(UIActiveStack, &screen);
}

void UIActiveMgr::CloseTop() {
    if (UIActiveStack.empty())
        return;
    UIBase* top = UIActiveStack.back();
    // Popping comes first because `Close` may open a follow-up, which pushes a new entry.
    UIActiveStack.pop_back();
    top->Close();
}

} // namespace ruvenhall
