#pragma once

#include "ui/common/ui_base.h"

#include <string>

namespace ruvenhall {

/// Asks whether to quit without saving, for a scene that includes "Title/QuitQuestion". None does at present.
class UITitlePopup : public UIBase {
public:
    bool Initialize() override;
    /// `isKorea` captions the buttons in Korean, whatever the language of the texts.
    bool SetActive(bool isActive, const std::string& message = {}, bool isKorea = false);
    void OnClickSprite(Object& obj) override;
};

} // namespace ruvenhall
