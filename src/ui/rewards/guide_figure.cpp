/*
 * Parks the guide at the left and later plays her entrance, on handles that Bind must have found
 * first.
 */
#include "ui/rewards/guide_figure.h"

#include "engine/object.h"
#include "widgets/sprite.h"
#include "widgets/widget_tween.h"

namespace ruvenhall {

void GuideFigure::Bind(const Object& screen) {
    const Object& tovina = screen.Find("Tovina Sprite");
    m_TovinaSprite = tovina.Get<Sprite>();
    m_TovinaSprite_TP = tovina.Get<TweenPosition>();
    m_TovinaSprite_TA = tovina.Get<TweenAlpha>();
}

void GuideFigure::WaitOffScreen(float y) {
    m_TovinaSprite->Owner().position = {-700, y, 0};
    m_TovinaSprite->SetAlpha(Faint);
    // Both tweens stay off while she waits, so neither can move or fade her until Enter restarts
    // them.
    m_TovinaSprite_TP->SetEnabled(false);
    m_TovinaSprite_TA->SetEnabled(false);
}

void GuideFigure::Enter() {
    m_TovinaSprite_TP->Restart();
    m_TovinaSprite_TA->Restart();
}

} // namespace ruvenhall
