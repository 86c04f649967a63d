#pragma once

#include "engine/handle.h"
#include "foundation/enums.h"

#include <string>
#include <string_view>

namespace ruvenhall {

class Label;
class Object;
class Sprite;
class Texture;
struct DBItem;

/// One prize as a picture over a caption: a currency with its amount, or an item with its grade and name.
class PrizeView {
public:
    void Bind(Object& screen);

    void ShowGoods(GoodsType goods, std::string amount);
    void ShowPicture(std::string_view sprite, std::string caption);
    void ShowItem(const DBItem& item);
    void ShowNothing();
    /// Greys a prize that was missed.
    void SetGreyed(bool greyed);

private:
    Handle<Sprite> m_GoodsSprite;
    Handle<Texture> m_IconTexture;
    Handle<Texture> m_iconFrame;
    Handle<Label> m_RewardLabel;
};

} // namespace ruvenhall
