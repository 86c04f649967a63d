#pragma once

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/geometry.h"

#include <functional>

namespace ruvenhall {

/// A fade, slide or pulse that is set up in the scene. It plays while it is enabled and its object is active,
/// on unscaled time, and one that plays once disables itself at its end.
class WidgetTween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    /// Shows the `from` value and rewinds, the delay included.
    void ResetToBeginning();
    void PlayForward() { SetEnabled(true); }
    /// Both of the above.
    void Restart();

    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    Style style = Style::Once;
    std::function<void()> onFinished;

protected:
    void Configure(const Settings& settings) override;
    void OnUpdate() override;
    virtual void Apply(float share) = 0;

private:
    float m_time = 0;
};

class TweenAlpha : public WidgetTween {
public:
    float from = 0, to = 1;

protected:
    void Configure(const Settings& settings) override;
    void Apply(float share) override;
};

class TweenPosition : public WidgetTween {
public:
    Vec3 from{0, 0, 0}, to{0, 0, 0};

protected:
    void Configure(const Settings& settings) override;
    void Apply(float share) override;
};

class TweenScale : public WidgetTween {
public:
    Vec3 from{1, 1, 1}, to{1, 1, 1};

protected:
    void Configure(const Settings& settings) override;
    void Apply(float share) override;
};

/// Turns its object about z.
class TweenAngle : public WidgetTween {
public:
    float from = 0, to = 360;

protected:
    void Configure(const Settings& settings) override;
    void Apply(float share) override;
};

} // namespace ruvenhall
