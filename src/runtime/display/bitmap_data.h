#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace rt {

// Pixels of a bitmap: width × height values 0xAARRGGBB (not premultiplied),
// row by row from the top. Bitmap data is immutable once made and may be shown
// by several bitmaps at once.
class BitmapData {
public:
    // Throws std::invalid_argument when the pixel count does not match the size.
    BitmapData(int width, int height, std::vector<std::uint32_t> pixels);

    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<std::uint32_t>& pixels() const { return _pixels; }
    std::uint32_t pixel(int x, int y) const;

private:
    int _width;
    int _height;
    std::vector<std::uint32_t> _pixels;
};

}  // namespace rt
