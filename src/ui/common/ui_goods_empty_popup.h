#pragma once

#include "engine/object.h"
#include "foundation/enums.h"

#include <string>

namespace ruvenhall {

class Label;
class Sprite;

/// Says that honor or carat is short, for a scene that includes "Game/GoodsEmpty". The game scene says it
/// with a toast instead.
class UIGoodsEmptyPopup {
public:
    bool Initialize();
    /// It hides by moving off the screen.
    bool SetActive(bool isActive, GoodsType type = GoodsType::None, const std::string& message = {});

    GoodsType Type = GoodsType::None;

private:
    Handle<Object> PopupPanel;
    Handle<Sprite> GoodsSprite;
    Handle<Label> MessageLabel;
};

} // namespace ruvenhall
