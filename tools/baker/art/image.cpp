/*
 * Finds, cuts, shrinks and encodes images whose pixels are 32-bit words with alpha in the top
 * byte, then red, green and blue. InkOf gives the box round the pixels that are not zero, and
 * Cropped cuts out a box, even one that reaches past the image. Halved makes the next smaller
 * level, and the two encoders return whole files as strings.
 */
#include "baker/art/image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <stdexcept>
#include <utility>

namespace ruvenhall::baker {

Box<int> InkOf(const Image& image) {
    // The box starts inside out, so the first pixel found sets every side. Right and bottom lie
    // one past the ink: a single pixel at 3, 5 gives the box 3, 5, 1, 1.
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y) != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
    return right == 0 ? Box<int>{} : Box<int>{left, top, right - left, bottom - top};
}

Image Cropped(const Image& image, Box<int> box) {
    Image result(box.width, box.height);
    // Copies only where the box and the image overlap. With box.x at -2, column 0 of the image
    // lands in column 2 of the result.
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, image.height); ++y)
        for (int x = std::max(box.x, 0); x < std::min(box.x + box.width, image.width); ++x)
            result.At(x - box.x, y - box.y) = image.At(x, y);
    return result;
}

Image Halved(const Image& image) {
    // Two channels are averaged at a time, each with eight spare bits above it.
    constexpr std::uint32_t Lanes = 0x00FF00FF;
    constexpr std::uint32_t Rounding = 0x00020002;
    // An odd last row or column is dropped.
    Image half(image.width / 2, image.height / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            std::uint32_t even = Rounding, odd = Rounding;
            for (int corner = 0; corner < 4; ++corner) {
                const std::uint32_t pixel = image.At(2 * x + corner % 2, 2 * y + corner / 2);
                // Four bytes of 255 and the rounding of 2 make 1022, which stays within a lane's
                // 16 bits. For 255, 255, 0 and 0 the sum is 512, and a quarter of it 128.
                even += pixel & Lanes;
                odd += (pixel >> 8) & Lanes;
            }
            // The masks remove the two low bits that the shift moves from the upper lane into the
            // lower one.
            half.At(x, y) = ((even >> 2) & Lanes) | (((odd >> 2) & Lanes) << 8);
        }
    return half;
}

std::string EncodePng(const Image& image) {
    png_image header{.version = PNG_IMAGE_VERSION};
    header.width = image.width;
    header.height = image.height;
    // On a little-endian machine the lowest byte of a word comes first in memory, so the order
    // there is blue, green, red, alpha.
    header.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    header.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound for the buffer; the call below replaces it with the number of bytes written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    if (png_image_write_to_memory(&header, buffer.get(), &size, 0, image.pixels.data(), 0, nullptr) == 0)
        throw std::runtime_error(header.message);
    return {buffer.get(), size};
}

std::string EncodeQoi(const Image& image) {
    using Pixel = std::array<std::uint8_t, 4>;
    std::string file = "qoif";
    const auto put = [&file](auto... bytes) { (file.push_back(static_cast<char>(bytes)), ...); };
    const auto putWord = [&put](std::uint32_t word) {
        put(word >> 24, word >> 16 & 0xFF, word >> 8 & 0xFF, word & 0xFF);
    };
    putWord(image.width);
    putWord(image.height);
    put(4, 0);

    std::array<Pixel, 64> seen{};
    Pixel previous{0, 0, 0, 255};
    int run = 0;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t argb = image.pixels[i];
        const Pixel pixel{std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb),
                          std::uint8_t(argb >> 24)};
        if (pixel == previous) {
            // A run byte holds the length less one. It stops at 62, because 63 and 64 would give
            // 0xFE and 0xFF, which mark whole pixels below. A run that reaches the last pixel has
            // to be written here, as no later pixel will end it.
            if (++run == 62 || i + 1 == image.pixels.size())
                put(0xC0 | (std::exchange(run, 0) - 1));
            continue;
        }
        if (run > 0)
            put(0xC0 | (std::exchange(run, 0) - 1));

        const auto [r, g, b, a] = pixel;
        const std::size_t slot = (r * 3 + g * 5 + b * 7 + a * 11) % 64;
        const auto change = [&](int channel) {
            // The difference wraps round, so a step from 255 to 0 counts as 1.
            return static_cast<std::int8_t>(pixel[channel] - previous[channel]);
        };
        const int red = change(0), green = change(1), blue = change(2);
        const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
        if (seen[slot] == pixel) {
            put(slot);
        } else if (a != previous[3]) {
            // A changed alpha has to be caught before the forms below, which cannot express it.
            put(0xFF, r, g, b, a);
        } else if (within(red, -2, 1) && within(green, -2, 1) && within(blue, -2, 1)) {
            put(0x40 | (red + 2) << 4 | (green + 2) << 2 | (blue + 2));
        } else if (within(green, -32, 31) && within(red - green, -8, 7) && within(blue - green, -8, 7)) {
            // Red and blue are stored relative to green. Changes of 12, 10 and 7 give 0x80 | 42 =
            // 0xAA, then 10 and 5 as 0xA5.
            put(0x80 | (green + 32), (red - green + 8) << 4 | (blue - green + 8));
        } else {
            put(0xFE, r, g, b);
        }
        seen[slot] = previous = pixel;
    }
    // The end marker of a QOI file.
    put(0, 0, 0, 0, 0, 0, 0, 1);
    return file;
}

} // namespace ruvenhall::baker
