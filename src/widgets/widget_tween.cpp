/*
 * Moves one property of the owner between two values over time. The base class adds up unscaled
 * time, takes off the delay, turns the rest into a share by way of the style and the curve, and
 * hands that to Apply, which a subclass writes to its own property. A subclass's Configure calls
 * the base's first and then reads its two ends.
 */
#include "widgets/widget_tween.h"

#include "engine/device.h"
#include "engine/drawable.h"
#include "engine/object.h"
#include "engine/settings.h"

#include <cmath>

namespace ruvenhall {

void WidgetTween::Configure(const Settings& settings) {
    duration = settings.Number("duration", duration);
    delay = settings.Number("delay");
    style = settings.Choice<Style>("style", {"once", "loop", "pingPong"});
    const std::optional<Ease> named = ParseEase(settings.Text("ease", "linear"));
    if (!named)
        settings.Fail("there is no such curve");
    ease = *named;
}

void WidgetTween::ResetToBeginning() {
    m_time = 0;
    Apply(0);
}

void WidgetTween::Restart() {
    ResetToBeginning();
    PlayForward();
}

void WidgetTween::OnUpdate() {
    m_time += Time::UnscaledDelta();
    if (m_time < delay)
        return;
    // Durations since the delay ended: with a delay of 1 and a duration of 2, a time of 4 gives
    // 1.5.
    const float rounds = duration > 0 ? (m_time - delay) / duration : 1;
    if (style == Style::Once || duration <= 0) {
        Apply(Eased(ease, rounds));
        if (rounds < 1)
            return;
        // Disabled before the callback, so that a Restart from it holds. The time stays past the
        // end, so PlayForward without a rewind would finish again at the next update.
        SetEnabled(false);
        if (onFinished)
            onFinished();
        return;
    }
    if (rounds >= 2)
        m_time -= 2 * duration;
    // At 1.25 rounds a loop is at 0.25 and a ping-pong, on its way back, at 0.75.
    Apply(Eased(ease, style == Style::Loop ? rounds - std::floor(rounds) : 1 - std::abs(1 - rounds)));
}

void TweenAlpha::Configure(const Settings& settings) {
    WidgetTween::Configure(settings);
    from = settings.Number("from", from);
    to = settings.Number("to", to);
    if (!Owner().GetDrawable())
        settings.Fail("its object draws nothing that could fade");
}

void TweenAlpha::Apply(float share) {
    Owner().GetDrawable()->SetAlpha(std::lerp(from, to, share));
}

void TweenPosition::Configure(const Settings& settings) {
    WidgetTween::Configure(settings);
    from = settings.Triple("from", Owner().position);
    to = settings.Triple("to", Owner().position);
}

void TweenPosition::Apply(float share) {
    Owner().position = from + (to - from) * share;
}

void TweenScale::Configure(const Settings& settings) {
    WidgetTween::Configure(settings);
    from = settings.Triple("from", Owner().scale);
    to = settings.Triple("to", Owner().scale);
}

void TweenScale::Apply(float share) {
    Owner().scale = from + (to - from) * share;
}

void TweenAngle::Configure(const Settings& settings) {
    WidgetTween::Configure(settings);
    from = settings.Number("from", from);
    to = settings.Number("to", to);
}

void TweenAngle::Apply(float share) {
    Owner().rotation.z = std::lerp(from, to, share);
}

} // namespace ruvenhall
