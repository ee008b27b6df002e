/*
 * Applies display filters in place to premultiplied image layers. A colour matrix is worked out
 * pixel by pixel, while a glow takes the layer's alpha as a mask, softens it with repeated box
 * blurs and mixes a tinted copy of it with the content. filterMargin and applyGlow share the same
 * radius rule and pass count, so they must change together or an outer glow would be cut off at
 * the layer's edge.
 */
#include "runtime/qt/filter_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rt::qt {
namespace {

// Half the blur width in pixels: a blur of 6 at scale 2 gives radius 6, so a window of 13 pixels.
// Negative sizes become 0, which means no blur.
int blurRadius(double blur, double scale) { return std::max(0, static_cast<int>(std::lround(blur * scale / 2))); }

// One box blur pass over `values` (width × height) along rows or columns;
// beyond the edges the values are `outside`.
void boxBlur(std::vector<float>& values, int width, int height, int radius, bool alongRows, float outside) {
    if (radius <= 0) return;
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    std::vector<float> line(static_cast<std::size_t>(length));
    const float window = float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            const int x = alongRows ? i : l;
            const int y = alongRows ? l : i;
            return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
        };
        // Results overwrite `values` in place, yet the moving sum still needs the unblurred
        // numbers behind it, so each line is copied first.
        for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = at(i);
        auto value = [&](int i) { return (i >= 0 && i < length) ? line[static_cast<std::size_t>(i)] : outside; };
        float sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += value(i);
        for (int i = 0; i < length; ++i) {
            at(i) = sum / window;
            // Moves the window by one instead of summing it again, so the cost per pixel does not
            // grow with the radius. With radius 1, going from index 0 to 1 adds value(2) and drops
            // value(-1), which is `outside`.
            sum += value(i + radius + 1) - value(i - radius);
        }
    }
}

}  // namespace

int filterMargin(const Filter& filter, double scale) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        // An inner glow is weighted by the content's own alpha, so it never reaches past the
        // drawing.
        if (glow->inner) return 0;
        // Each pass can carry the mask one radius further, hence the product; the larger radius
        // serves both axes, with one spare pixel.
        return GLOW_BLUR_PASSES * std::max(blurRadius(glow->blurX, scale), blurRadius(glow->blurY, scale)) + 1;
    }
    return 0;
}

void applyFilter(QImage& layer, const Filter& filter, double scale) {
    if (const auto* matrix = std::get_if<ColorMatrixFilter>(&filter)) applyColorMatrix(layer, *matrix);
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) applyGlow(layer, *glow, scale);
}

void applyColorMatrix(QImage& layer, const ColorMatrixFilter& filter) {
    const auto& m = filter.matrix;
    for (int y = 0; y < layer.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            // The matrix is meant for straight colour, so the premultiplied pixel is converted
            // before it and back after it.
            const QRgb straight = qUnpremultiply(row[x]);
            const double in[4] = {double(qRed(straight)), double(qGreen(straight)), double(qBlue(straight)), double(qAlpha(straight))};
            int out[4];
            for (int channel = 0; channel < 4; ++channel) {
                // Each output channel has five numbers: factors for red, green, blue and alpha,
                // then an offset. Channels stay in 0 to 255, so the offset is in those units too.
                const double* r = &m[static_cast<std::size_t>(channel) * 5];
                const double value = r[0] * in[0] + r[1] * in[1] + r[2] * in[2] + r[3] * in[3] + r[4];
                out[channel] = std::clamp(static_cast<int>(std::lround(value)), 0, 255);
            }
            row[x] = qPremultiply(qRgba(out[0], out[1], out[2], out[3]));
        }
    }
}

void applyGlow(QImage& layer, const GlowFilter& glow, double scale) {
    const int width = layer.width();
    const int height = layer.height();
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<float> shape(count);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const float alpha = float(qAlpha(row[x])) / 255.0f;
            // An inner glow spreads from outside the shape inward, so its mask is the inverted
            // alpha.
            shape[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = glow.inner ? 1 - alpha : alpha;
        }
    }
    const int rx = blurRadius(glow.blurX, scale);
    const int ry = blurRadius(glow.blurY, scale);
    for (int pass = 0; pass < GLOW_BLUR_PASSES; ++pass) {
        // Beyond the layer nothing is drawn: outside the shape.
        const float outside = glow.inner ? 1.0f : 0.0f;
        // A row pass followed by a column pass amounts to a blur over a rectangle, and repeating
        // the pair makes the falloff smoother.
        boxBlur(shape, width, height, rx, true, outside);
        boxBlur(shape, width, height, ry, false, outside);
    }
    const QColor colour(QRgb(glow.color & 0xFFFFFF));
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb content = row[x];
            const float contentAlpha = float(qAlpha(content)) / 255.0f;
            // Strength is capped before alpha applies: a mask of 0.5 with strength 3 reaches 1,
            // and alpha 0.5 then gives 0.5.
            const float g = std::min(1.0f, shape[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] *
                                               float(glow.strength)) *
                            float(std::clamp(glow.alpha, 0.0, 1.0));
            // An outer glow lies under the drawing, outside it; an inner one over it, inside it.
            const float glowPart = glow.inner ? g * contentAlpha : g * (1 - contentAlpha);
            // Knockout drops the content and leaves the glow alone. Otherwise an inner glow covers
            // part of the content, and an outer one is added beneath it.
            const float keep = glow.knockout ? 0.0f : (glow.inner ? 1 - glowPart : 1.0f);
            auto mix = [&](int channel, int glowChannel) {
                return std::clamp(static_cast<int>(std::lround(float(channel) * keep + float(glowChannel) * glowPart)), 0, 255);
            };
            // Content channels are already premultiplied and glow channels get their weight in
            // `mix`, so the sum stays premultiplied. For an outer glow with content alpha 51 and g
            // 0.5, glowPart is 0.4 and the alpha becomes 51 + 102 = 153.
            row[x] = qRgba(mix(qRed(content), colour.red()), mix(qGreen(content), colour.green()), mix(qBlue(content), colour.blue()),
                           mix(qAlpha(content), 255));
        }
    }
}

}  // namespace rt::qt
