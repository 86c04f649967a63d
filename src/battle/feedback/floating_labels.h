#pragma once

#include "engine/ease.h"
#include "engine/object.h"
#include "foundation/enums.h"

#include <string>

namespace ruvenhall {

class Label;
class Sprite;

/// A pooled panel with a label, which rises, fades and then frees itself. Activate it before it goes.
class FloatingLabel : public Component {
protected:
    void OnCreate() override;
    void OnDisable() override;

    /// Moves onto `origin` and into its layer, so that a popup hides the label only when it hides that.
    void MoveOnto(const Object& origin);
    void Rise(float height, float seconds, Ease ease = Ease::Linear);
    void FadeAway(float seconds, Ease ease = Ease::Linear);

    Handle<Drawable> m_Panel;
    Handle<Label> m_Label;
};

/// The reward that rises from the battlefield's bonus box.
class GoldDropComponent : public FloatingLabel {
public:
    /// Shows `GoldValue` as gold or carat, at the height that `CreatePos` has on the screen.
    void Go2(GoodsType type);
    /// A quicker one for gold alone, which also keeps the place's x.
    void Go();

    /// An object of the battlefield.
    Handle<Object> CreatePos;
    std::string GoldValue;

private:
    void OnCreate() override;
    void Dress(GoodsType type);
    void MoveOverBattlefield();

    Handle<Sprite> m_GoldSprite;
};

/// The "+amount" at a currency's counter.
class GoodsPlusComponent : public FloatingLabel {
public:
    void Go(const Object& CreatePos, GoodsType type, const std::string& GoodsValue);

    Ease moveTweenType = Ease::OutCirc;
    Ease alphaTweenType = Ease::InCirc;
};

/// The "Level Up" over a row.
class LabelAlphaComponent : public FloatingLabel {
public:
    /// Takes a free one from its pool, if there is one, and lets it go from `place`.
    static void ShowAt(Object& place);

    void Go();

    Handle<Object> CreatePos;
};

} // namespace ruvenhall
