#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ruvenhall::baker {

/// A rectangle with y pointing down, as in the drawings.
template <typename Number>
struct Box {
    Number x{}, y{}, width{}, height{};
};

/// Pixels as Cairo keeps them: 0xAARRGGBB with premultiplied colours, row by row from the top.
struct Image {
    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * rows) {}

    std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// The smallest box round everything that shows. It is empty for a clear image.
Box<int> InkOf(const Image& image);

/// A copy of `box`; what lies outside the image is clear.
Image Cropped(const Image& image, Box<int> box);

/// The image at half its size, which must be even.
Image Halved(const Image& image);

/// An 8-bit RGBA file that holds the premultiplied values as they are.
std::string EncodePng(const Image& image);

/// The same in the "Quite OK" image format, which the game decodes in half the time of a PNG file, at about
/// a quarter more bytes.
std::string EncodeQoi(const Image& image);

} // namespace ruvenhall::baker
