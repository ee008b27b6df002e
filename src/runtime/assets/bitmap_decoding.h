#pragma once

#include "runtime/display/bitmap_data.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Pixels drawn as text: one string per row, one character per pixel, each
// character a colour of `palette`. Throws std::invalid_argument naming the
// fault (uneven rows, a character without a colour).
std::shared_ptr<const BitmapData> decodePaletteRows(const std::vector<std::string>& rows,
                                                    const std::map<char, std::uint32_t>& palette);

// width × height pixels as base64 of zlib-compressed bytes R, G, B, A per
// pixel. Throws std::invalid_argument naming the fault.
std::shared_ptr<const BitmapData> decodeRgbaData(int width, int height, std::string_view base64);

}  // namespace rt
