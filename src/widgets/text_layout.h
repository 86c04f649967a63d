#pragma once

#include "widgets/typesetter.h"

#include <memory>
#include <string>
#include <vector>

// Pango's and Cairo's own names for them, declared here so that only the layout's source sees either.
using PangoLayout = struct _PangoLayout; // NOLINT(bugprone-reserved-identifier)
struct cairo_path;
using cairo_t = struct _cairo; // NOLINT(bugprone-reserved-identifier)

namespace ruvenhall {

/// The outlines of a laid-out text in pixels, and how to paint them. Painting it uses Cairo alone and no
/// font, so it may be done on any thread.
class TextPainting {
public:
    /// Paints into the image that the layout made for it.
    void Into(Image& image) const;

private:
    friend class TextLayout;
    /// Scales and moves the context to the text's place in the image.
    void Place(cairo_t* cairo) const;

    using Path = std::unique_ptr<cairo_path, void (*)(cairo_path*)>;
    struct Run {
        Path path;
        Color color;
        bool thickened;
    };

    float m_pixelScale = 1;
    Vec2 m_offset;
    float m_outlineWidth = 0, m_thickening = 0;
    Color m_outlineColor;
    /// Whether the runs' paths are stroked together first, for the outline.
    bool m_outlined = false;
    std::vector<Run> m_runs;
};

/// One text, shaped, wrapped and shrunk to its box.
class TextLayout {
public:
    TextLayout(const std::string& text, const TextStyle& style);

    /// Everything but the image.
    const SetText& Measures() const { return m_measures; }
    /// Makes `image` as large as the text needs, clear, and what it returns paints into it.
    TextPainting Paint(float pixelScale, std::size_t shownBytes, Image& image) const;

private:
    void SetAttributes(const std::string& language);
    void LayOut(float font);
    bool SplitsAWord() const;

    TextStyle m_style;
    TaggedText m_text;
    std::unique_ptr<PangoLayout, void (*)(void*)> m_layout;
    float m_left = 0;
    SetText m_measures;
};

} // namespace ruvenhall
