#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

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

// A glow blurs with this many box-blur passes.
constexpr int GLOW_BLUR_PASSES = 3;

// How far the filters can draw beyond what the node draws, in stage units,
// for a node of `scale` stage units per unit of its own, drawn at one device
// pixel per stage unit or more.
double filterReach(const std::vector<Filter>& filters, double scale);
// Whether each pixel that the filters give depends only on what the node drew
// near it. A colour matrix that makes transparent pixels visible fills the
// node's whole bounds, so a change anywhere in the node changes all of them.
bool filtersAreLocal(const std::vector<Filter>& filters);

}  // namespace rt
