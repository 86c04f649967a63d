#pragma once

#include "foundation/singleton.h"

#include <vector>

namespace ruvenhall {

class UIBase;

/// The open screens that the back key closes, in the order in which they were opened.
class UIActiveMgr : public SingleTon<UIActiveMgr> {
public:
    /// Empties the stack.
    bool Initialize();

    /// Makes `screen` the top. No screen has more than one entry.
    void Push(UIBase& screen);
    /// Removes the screen's own entry, wherever it lies.
    void Remove(const UIBase& screen);
    /// Takes the top screen off the stack and calls its `Close`. Does nothing when the stack is empty.
    void CloseTop();

    /// The last one is the top.
    std::vector<UIBase*> UIActiveStack;
};

} // namespace ruvenhall
