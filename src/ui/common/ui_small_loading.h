#pragma once

#include "ui/common/ui_base.h"

namespace ruvenhall {

/// The spinner that holds off taps and the back key while the game waits for a server or the store.
class UISmallLoading : public UIBase {
public:
    bool Initialize() override {
        Bind("Small Loading Panel");
        return true;
    }

    bool SetActive(bool isActive) {
        MainPanel->SetActive(isActive);
        return true;
    }
};

} // namespace ruvenhall
