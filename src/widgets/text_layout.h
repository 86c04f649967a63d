#pragma once

#include "widgets/typesetter.h"

#include <memory>
#include <string>

// Pango's own name for it, declared here so that only the layout's source sees Pango.
using PangoLayout = struct _PangoLayout; // NOLINT(bugprone-reserved-identifier)

namespace ruvenhall {

/// One text, shaped, wrapped and shrunk to its box.
class TextLayout {
public:
    TextLayout(const std::string& text, const TextStyle& style);

    /// Everything but the image.
    const SetText& Measures() const { return m_measures; }
    Image Paint(float pixelScale, std::size_t shownBytes) const;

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
