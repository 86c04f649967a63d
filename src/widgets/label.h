#pragma once

#include "engine/drawable.h"
#include "engine/handle.h"
#include "widgets/label_line.h"
#include "widgets/typesetter.h"

#include <optional>
#include <string>

namespace ruvenhall {

/// Text in a box, with colour tags and an outline. Setting it is only a copy: it is laid out when it is
/// drawn, and shrinks when it does not fit. `color` is the colour of what no tag colours.
class Label : public Drawable {
public:
    /// The text without its colour tags.
    std::string PlainText() const;
    /// How the text comes out in its box, or in the room that its line gives it; this lays it out.
    SetText Measure() const;
    /// Where the text lies in the label's own space, as it is drawn, when it comes out as `Measure` says.
    Rect TextBox(const SetText& set) const;
    /// Its style with no limit across, as a line measures it.
    TextStyle OwnStyle() const;

    void Draw(Canvas& canvas, const Placement& placement) const override;

    std::string text;
    /// Its box and colour are taken from the label's own.
    TextStyle style;
    /// Where the text lies in a taller box: 1 at the top, 0 at the bottom.
    float verticalAlign = 0.5f;
    /// How many bytes of the plain text show.
    std::size_t shownBytes = std::string::npos;
    /// The line that places it beside other labels, when one does.
    Handle<const LabelLine> line;

protected:
    void Configure(const Settings& settings) override;

private:
    /// Where its line puts its text, with the middle in the label's own space, when a line places it.
    std::optional<LabelLine::Place> PlaceOnLine() const;
    TextStyle CurrentStyle(const std::optional<LabelLine::Place>& place) const;
    /// The lower left corner of a text of that size in the label's own space.
    Vec2 CornerOf(Vec2 textSize, const std::optional<LabelLine::Place>& place) const;
};

} // namespace ruvenhall
