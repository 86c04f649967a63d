#pragma once

#include "engine/canvas.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall {

/// A text without its colour tags, and the colours that they gave it.
struct TaggedText {
    struct Span {
        /// The byte of `plain` at which it begins; it lasts to the next span.
        std::size_t start;
        Color color;
    };

    /// "[RRGGBB]" and "[RRGGBBAA]" start a colour and "[-]" returns to the one before. Any other bracket is
    /// text.
    static TaggedText Parse(std::string_view text, Color base);

    std::string plain;
    std::vector<Span> spans;
};

/// Everything that decides how a text looks.
struct TextStyle {
    enum class Align { Centre, Left, Right };

    float font = 24;
    /// The room that it has; 0 is no limit. A text that is too large for it shrinks.
    Vec2 box{0, 0};
    Align align = Align::Centre;
    bool wraps = false;
    bool readsTags = true;
    Color color;
    Color outlineColor = Color::Rgb(0x24120A);
    float outline = 0;
    /// A name of the text table's, which picks the regional forms of letters; empty for the current one.
    std::string language;

    bool operator==(const TextStyle&) const = default;
};

/// A text as it came out.
struct SetText {
    std::shared_ptr<const Image> image;
    /// The text's extent, and the margin that the image has around it for the outline; in layout units.
    Vec2 size{};
    float margin = 0;
    /// The font size after shrinking.
    float font = 0;
    bool fits = true;
    /// Characters that no installed font has.
    int missingGlyphs = 0;
};

/// Shapes, wraps and draws text in any script, and keeps what was asked for lately.
namespace Typesetter {

/// Only the first `shownBytes` of the plain text are painted, in the places that they have in the whole.
/// A new image is painted through `frame` when one is given: it may be finished only with the frame.
std::shared_ptr<const SetText> Set(const std::string& text, const TextStyle& style, float pixelScale,
                                   std::size_t shownBytes = std::string::npos, Canvas* frame = nullptr);
/// The same without the image.
SetText Measure(const std::string& text, const TextStyle& style);

} // namespace Typesetter

} // namespace ruvenhall
