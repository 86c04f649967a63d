#pragma once

#include "engine/drawable.h"
#include "widgets/typesetter.h"

#include <string>

namespace ruvenhall {

/// Text in a box, with colour tags and an outline. Setting it is only a copy: it is laid out when it is
/// drawn, and shrinks when it does not fit. `color` is the colour of what no tag colours.
class Label : public Drawable {
public:
    /// The text without its colour tags.
    std::string PlainText() const;
    /// How the text comes out in its box; this lays it out.
    SetText Measure() const;

    void Draw(Canvas& canvas, const Placement& placement) const override;

    std::string text;
    /// Its box and colour are taken from the label's own.
    TextStyle style;
    /// Where the text lies in a taller box: 1 at the top, 0 at the bottom.
    float verticalAlign = 0.5f;
    /// How many bytes of the plain text show.
    std::size_t shownBytes = std::string::npos;

protected:
    void Configure(const Settings& settings) override;

private:
    TextStyle CurrentStyle() const;
};

} // namespace ruvenhall
