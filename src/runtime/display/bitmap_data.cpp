/*
 * Stores pixels in one array whose length is checked at construction, so that pixel() only has to
 * check its coordinates.
 */
#include "runtime/display/bitmap_data.h"

namespace rt {

BitmapData::BitmapData(int width, int height, std::vector<std::uint32_t> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {
    if (width < 0 || height < 0 || _pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        throw std::invalid_argument("bitmap data: the pixels do not match the size");
    }
}

std::uint32_t BitmapData::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    // With a width of 4, pixel (1, 2) is at 2 * 4 + 1 = 9.
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

}  // namespace rt
