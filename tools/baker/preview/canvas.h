#pragma once

#include <cairo.h>

#include <string>

#include "baker/art/image.h"

namespace ruvenhall::baker {

/// An image to lay other images and captions on.
class Canvas {
public:
    /// `ground` is 0xAARRGGBB.
    Canvas(int width, int height, std::uint32_t ground = 0);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// For setting the transform of what is drawn next.
    cairo_t* Cairo() { return m_cairo; }

    void Shade(Box<double> box, double darkness);
    void Draw(const Image& image, Box<double> box, double alpha = 1);
    /// One line, centred and shrunk to fit `box`.
    void Caption(const std::string& text, Box<double> box);

    const Image& Picture() const { return m_image; }

private:
    Image m_image;
    cairo_t* m_cairo;
};

} // namespace ruvenhall::baker
