#include "runtime/display/filter.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// A blur radius rounds to whole device pixels: at most half a pixel more,
// plus the pixel that the layer's margin adds.
constexpr double BLUR_ROUNDING = 2;

double glowReachOf(const Filter& filter, double scale) {
    const auto* glow = std::get_if<GlowFilter>(&filter);
    if (glow == nullptr || glow->inner) return 0;
    const double radius = std::max(std::abs(glow->blurX), std::abs(glow->blurY)) * scale / 2;
    return GLOW_BLUR_PASSES * (radius + BLUR_ROUNDING);
}

}  // namespace

double filterReach(const std::vector<Filter>& filters, double scale) {
    double reach = 0;
    for (const auto& filter : filters) reach += glowReachOf(filter, scale);
    return reach;
}

bool filtersAreLocal(const std::vector<Filter>& filters) {
    return std::none_of(filters.begin(), filters.end(), [](const Filter& filter) {
        const auto* matrix = std::get_if<ColorMatrixFilter>(&filter);
        // A transparent pixel comes out with the alpha row's offset as its alpha.
        return matrix != nullptr && !(std::lround(matrix->matrix[19]) <= 0);
    });
}

}  // namespace rt
