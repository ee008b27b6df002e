#pragma once

#include <array>
#include <cstdint>
#include <variant>

namespace rt {

// A colour matrix of four rows (red, green, blue and alpha out) by five columns
// (red, green, blue and alpha in, then an offset in 0..255 units), applied to
// each unpremultiplied pixel of what the node draws.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0,  //
                                  0, 1, 0, 0, 0,  //
                                  0, 0, 1, 0, 0,  //
                                  0, 0, 0, 1, 0};

    bool operator==(const ColorMatrixFilter&) const = default;
};

// A glow around (or, with `inner`, inside) what the node draws: its shape,
// blurred by blurX and blurY, in `color` at `alpha`, its opacity multiplied by
// `strength`. `knockout` draws the glow alone.
struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    bool inner = false;
    bool knockout = false;

    bool operator==(const GlowFilter&) const = default;
};

using Filter = std::variant<ColorMatrixFilter, GlowFilter>;

}  // namespace rt
