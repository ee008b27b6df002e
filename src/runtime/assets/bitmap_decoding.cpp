/*
 * Makes bitmaps from two package forms, text rows with a palette or compressed RGBA bytes. Both
 * paths check the size against MAX_PIXELS before they reserve pixel memory, fill one row-major
 * vector of 32-bit colours and move it into a shared, constant BitmapData.
 */
#include "runtime/assets/bitmap_decoding.h"

#include "runtime/assets/base64.h"

#include <zlib.h>

#include <stdexcept>

namespace rt {
namespace {

// The largest bitmap a package may hold, so that a broken size cannot make
// the decoder allocate without limit.
constexpr long long MAX_PIXELS = 4096LL * 4096LL;

}  // namespace

std::shared_ptr<const BitmapData> decodePaletteRows(const std::vector<std::string>& rows,
                                                    const std::map<char, std::uint32_t>& palette) {
    if (rows.empty()) throw std::invalid_argument("no rows");
    const std::size_t width = rows.front().size();
    if (width == 0) throw std::invalid_argument("empty rows");
    // With both sides at least 1, this limit also keeps each of them at or below 16777216, so the
    // casts to int below lose nothing.
    if (static_cast<long long>(width) * static_cast<long long>(rows.size()) > MAX_PIXELS) throw std::invalid_argument("too many pixels");
    std::vector<std::uint32_t> pixels;
    pixels.reserve(width * rows.size());
    for (std::size_t y = 0; y < rows.size(); ++y) {
        if (rows[y].size() != width) throw std::invalid_argument("row " + std::to_string(y) + " differs in length from the first");
        for (char c : rows[y]) {
            auto found = palette.find(c);
            if (found == palette.end()) throw std::invalid_argument(std::string("the palette has no colour for '") + c + "'");
            pixels.push_back(found->second);
        }
    }
    return std::make_shared<const BitmapData>(static_cast<int>(width), static_cast<int>(rows.size()), std::move(pixels));
}

std::shared_ptr<const BitmapData> decodeRgbaData(int width, int height, std::string_view base64) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("the size must be positive");
    if (static_cast<long long>(width) * height > MAX_PIXELS) throw std::invalid_argument("too many pixels");
    const auto compressed = decodeBase64(base64);
    if (!compressed) throw std::invalid_argument("the data is not base64");
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::string bytes(count * 4, '\0');
    // Goes in as the room available and comes back as the bytes written. Data that inflates to
    // more than the buffer makes uncompress fail, while data that inflates to less returns Z_OK
    // with a smaller length, so both have to be checked.
    uLongf length = static_cast<uLongf>(bytes.size());
    const int result = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &length,
                                  reinterpret_cast<const Bytef*>(compressed->data()), static_cast<uLong>(compressed->size()));
    if (result != Z_OK || length != bytes.size()) throw std::invalid_argument("the data does not inflate to width × height × 4 bytes");
    std::vector<std::uint32_t> pixels(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The cast to unsigned char comes first because a plain char may be signed: 0x80 would
        // otherwise widen to 0xFFFFFF80 and spill into the other channels.
        const auto byte = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i * 4 + k])); };
        // Reorders R, G, B, A into alpha, red, green, blue from the top byte down: bytes 11 22 33
        // FF (hex) become 0xFF112233.
        pixels[i] = (byte(3) << 24) | (byte(0) << 16) | (byte(1) << 8) | byte(2);
    }
    return std::make_shared<const BitmapData>(width, height, std::move(pixels));
}

}  // namespace rt
