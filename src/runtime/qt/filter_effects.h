#pragma once

#include "runtime/display/filter.h"

#include <QImage>

namespace rt::qt {

// Filters applied to an image layer (Format_ARGB32_Premultiplied) holding what
// a node drew. `scale` is the layer's pixels per node unit, for blur sizes.
void applyFilter(QImage& layer, const Filter& filter, double scale);
void applyColorMatrix(QImage& layer, const ColorMatrixFilter& filter);
void applyGlow(QImage& layer, const GlowFilter& glow, double scale);

// How far a filter reaches past what the node drew, in layer pixels.
int filterMargin(const Filter& filter, double scale);

}  // namespace rt::qt
