#include "baker/art/image.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

namespace ruvenhall::baker {

Box<int> InkOf(const Image& image) {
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
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, image.height); ++y)
        for (int x = std::max(box.x, 0); x < std::min(box.x + box.width, image.width); ++x)
            result.At(x - box.x, y - box.y) = image.At(x, y);
    return result;
}

Image Halved(const Image& image) {
    // Two channels are averaged at a time, each with eight spare bits above it.
    constexpr std::uint32_t Lanes = 0x00FF00FF;
    constexpr std::uint32_t Rounding = 0x00020002;
    Image half(image.width / 2, image.height / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            std::uint32_t even = Rounding, odd = Rounding;
            for (int corner = 0; corner < 4; ++corner) {
                const std::uint32_t pixel = image.At(2 * x + corner % 2, 2 * y + corner / 2);
                even += pixel & Lanes;
                odd += (pixel >> 8) & Lanes;
            }
            half.At(x, y) = ((even >> 2) & Lanes) | (((odd >> 2) & Lanes) << 8);
        }
    return half;
}

std::string EncodePng(const Image& image) {
    png_image header{.version = PNG_IMAGE_VERSION};
    header.width = image.width;
    header.height = image.height;
    header.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    header.flags = PNG_IMAGE_FLAG_FAST;

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    if (png_image_write_to_memory(&header, buffer.get(), &size, 0, image.pixels.data(), 0, nullptr) == 0)
        throw std::runtime_error(header.message);
    return {buffer.get(), size};
}

} // namespace ruvenhall::baker
