#pragma once

#include <string>
#include <vector>

#include "baker/art/sheet.h"
#include "baker/plan.h"

namespace ruvenhall::baker {

struct SpriteImage {
    std::string name;
    Image image;
    /// In layout units.
    float width = 0;
    float height = 0;
    std::vector<float> border;
};

SpriteImage Rasterize(const SpriteDrawing& sprite);

bool FitOnOnePage(const std::vector<SpriteImage>& sprites);

/// Packs sprites into the pages of one atlas. The game loads a page when it first needs it, so pages are
/// small.
class AtlasWriter {
public:
    /// The files go to `outputs`.
    AtlasWriter(std::string name, Outputs& outputs);

    /// Puts sprites that are used together on pages that they share with no others.
    void AddPages(const std::vector<SpriteImage>& sprites);

    /// Writes the list of pages and sprites.
    void Finish();

private:
    std::string m_name;
    Outputs& m_outputs;
    pugi::xml_document m_index;
    int m_pageCount = 0;
};

} // namespace ruvenhall::baker
