/*
 * Turns SVG elements into pixels with librsvg and cairo. Rasterize wraps the elements in an svg
 * element whose viewBox is the wanted view, and draws straight into the image's own memory.
 * RasterizeTrimmed calls it first at a low density to find the ink, then at full density for that
 * part alone, and returns the view that matches the trimmed image.
 */
#include "baker/art/drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ruvenhall::baker {
namespace {

Box<int> Grown(Box<int> box, int margin) {
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

/// Where `pixels` lie in the drawing, for an image of `view`.
Box<float> ViewOf(Box<int> pixels, Box<float> view, float density) {
    return {view.x + float(pixels.x) / density, view.y + float(pixels.y) / density,
            float(pixels.width) / density, float(pixels.height) / density};
}

} // namespace

Image Rasterize(const Drawing& drawing, Box<float> view, float density) {
    // Even a very thin view gets one pixel. 10.3 units at density 2 give 21 pixels, and the
    // drawing is stretched to fill them because preserveAspectRatio is none.
    const auto toPixels = [&](float units) { return std::max(1, int(std::lround(units * density))); };
    Image image(toPixels(view.width), toPixels(view.height));
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                    view.x, view.y, view.width, view.height, drawing.elements);

    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        // The surface only borrows the pixels, so the image must keep its memory until the surface
        // is destroyed.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, image.width,
            image.height, image.width * 4);
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, double(image.width), double(image.height)};
        rsvg_handle_render_document(handle, cairo, &viewport, &error);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    // Reading and drawing report to the same error, which is checked after the cleanup so that
    // throwing leaks nothing.
    if (error != nullptr) {
        const std::string message = fmt::format("{}: {}", drawing.place, g_strchomp(error->message));
        g_error_free(error);
        throw std::runtime_error(message);
    }
    return image;
}

Cutout RasterizeTrimmed(const Drawing& drawing, Box<float> reach, float density) {
    // Most of the reach is empty, so a thumbnail finds the drawing first.
    constexpr float ThumbnailDensity = 0.25f;
    constexpr int Rim = 2;
    const Box<int> roughInk = InkOf(Rasterize(drawing, reach, ThumbnailDensity));
    if (roughInk.width == 0)
        return {};

    // A thumbnail pixel covers 4 units, so the rim adds 8 units a side for edges that the
    // thumbnail missed. Ink at pixel 6 of a reach that starts at -100 gives a view from -100 + (6
    // - 2) / 0.25 = -84.
    const Box<float> view = ViewOf(Grown(roughInk, Rim), reach, ThumbnailDensity);
    const Image image = Rasterize(drawing, view, density);
    // This box may reach past the image, which Cropped allows.
    const Box<int> ink = Grown(InkOf(image), Rim);
    return {Cropped(image, ink), ViewOf(ink, view, density)};
}

} // namespace ruvenhall::baker
