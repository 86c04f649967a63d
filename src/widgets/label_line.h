#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "widgets/typesetter.h"

#include <string>
#include <vector>

namespace ruvenhall {

class Label;

/// Sets the labels under its object side by side as one line, centred on the object and a space apart,
/// however wide each text comes out. A line wider than `width` shrinks as a whole, to no less than `smallest`
/// of its size. The labels keep their objects and texts; the line only tells each, when it is drawn, where
/// its text goes and how wide it may be, so that a step lays out nothing. A hidden label leaves the line.
///
/// The labels' objects must lie under the line's unscaled and unturned.
class LabelLine : public Component {
public:
    /// Where a label's text goes: the middle of it, across, in the line's space, and the width that it has.
    struct Place {
        float centre = 0;
        float width = 0;
    };

    /// Lays out the shown labels' texts, or takes the layout of the same texts from the last time.
    Place PlaceOf(const Label& label) const;

    float width = 0;
    float smallest = 0.75f;

private:
    /// A width that the line has measured. A line's words seldom change, so each is laid out once.
    struct Measured {
        std::string text;
        TextStyle style;
        float width = 0;
    };
    static constexpr std::size_t KeptWidths = 8;

    void Configure(const Settings& settings) override;
    void OnCreate() override;
    float WidthOf(const std::string& text, const TextStyle& style) const;
    void LayOut(std::vector<const Label*> shown) const;

    std::vector<Handle<Label>> m_labels;
    /// The labels that the line placed last, their texts as it measured them, and their places.
    mutable std::vector<const Label*> m_placed;
    mutable std::vector<Measured> m_laidOut;
    mutable std::vector<Place> m_places;
    mutable std::vector<Measured> m_widths;
};

} // namespace ruvenhall
