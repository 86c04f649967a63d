#pragma once

#include "engine/drawable.h"

namespace ruvenhall {

/// Groups widgets: it fades them together, may clip them to its box, and with a `depth` of its own is a sheet
/// that lies over every sheet of a smaller depth.
class Panel : public Drawable {
public:
    void Draw(Canvas&, const Placement&) const override {}
    bool StartsSheet() const override { return depth.has_value(); }
    bool ClipsChildren() const override { return clips; }

    bool clips = false;

protected:
    void Configure(const Settings& settings) override;
};

/// The top of a scene's layout: scaled so that the screen's 1280 layout units are 2 world units.
class UIRoot : public Panel {
public:
    /// Asks for the scale to be set once more in the next frame.
    bool m_check_UpdateScale = false;

protected:
    void Configure(const Settings& settings) override;
    void OnUpdate() override;

private:
    void UpdateScale();
};

} // namespace ruvenhall
