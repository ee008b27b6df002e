#pragma once

#include <cstdint>
#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right };

// How text looks: font family (empty: the engine's default), size in units,
// colour 0xRRGGBB, weight and the alignment of lines in their field.
struct TextFormat {
    std::string font;
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace rt
