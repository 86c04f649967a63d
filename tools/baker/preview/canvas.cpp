/*
 * Wraps a Cairo context round the pixels of an Image, so that what is drawn lands directly in the
 * picture that is handed out. The surfaces borrow their pixels rather than copy them, so an image
 * must outlive its surface. Boxes are in the units of the context's current transform, which
 * callers may change between calls.
 */
#include "baker/preview/canvas.h"

#include <algorithm>

namespace ruvenhall::baker {
namespace {

cairo_surface_t* SurfaceOver(const Image& image) {
    // Cairo has no read-only surfaces, but it does not write to a source.
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    return cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, image.width, image.height,
                                               image.width * 4);
}

} // namespace

Canvas::Canvas(int width, int height, std::uint32_t ground) : m_image(width, height) {
    std::ranges::fill(m_image.pixels, ground);
    cairo_surface_t* surface = SurfaceOver(m_image);
    m_cairo = cairo_create(surface);
    // The context holds its own reference, so the surface lives until the destructor.
    cairo_surface_destroy(surface);
}

Canvas::~Canvas() {
    cairo_destroy(m_cairo);
}

void Canvas::Shade(Box<double> box, double darkness) {
    cairo_set_source_rgba(m_cairo, 0, 0, 0, darkness);
    cairo_rectangle(m_cairo, box.x, box.y, box.width, box.height);
    cairo_fill(m_cairo);
}

void Canvas::Draw(const Image& image, Box<double> box, double alpha) {
    // An empty image would also make the scale below divide by zero.
    if (image.pixels.empty())
        return;
    cairo_surface_t* surface = SurfaceOver(image);
    // Restoring brings back the caller's transform and also drops the image as the source, so the
    // context keeps no pointer to pixels it does not own.
    cairo_save(m_cairo);
    cairo_translate(m_cairo, box.x, box.y);
    cairo_scale(m_cairo, box.width / image.width, box.height / image.height);
    cairo_set_source_surface(m_cairo, surface, 0, 0);
    cairo_paint_with_alpha(m_cairo, alpha);
    cairo_restore(m_cairo);
    cairo_surface_destroy(surface);
}

void Canvas::Caption(const std::string& text, Box<double> box) {
    const double size = box.height * 0.7;
    cairo_text_extents_t extents;
    cairo_select_font_face(m_cairo, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(m_cairo, size);
    cairo_text_extents(m_cairo, text.c_str(), &extents);
    const double width = std::min(extents.x_advance, box.width);
    // Text 105 wide in a box of 84 gets 0.8 of its font size.
    if (width < extents.x_advance)
        cairo_set_font_size(m_cairo, size * width / extents.x_advance);
    cairo_set_source_rgb(m_cairo, 1, 1, 1);
    cairo_move_to(m_cairo, box.x + (box.width - width) / 2, box.y + box.height * 0.75);
    cairo_show_text(m_cairo, text.c_str());
}

} // namespace ruvenhall::baker
